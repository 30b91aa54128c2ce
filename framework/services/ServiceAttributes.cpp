#include "framework/services/ServiceAttributes.h"

#include "framework/reflection/ReflectionUtility.h"

namespace Nembril {

const TypeInfo* ServiceTypeName::Resolve() const {
    return _type ? &_type() : ReflectionUtility::GetType(_name);
}

}  // namespace Nembril
