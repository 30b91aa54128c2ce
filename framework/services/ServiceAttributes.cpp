/*
 * Resolves a listed service through its type getter or, without one, by name.
 */
#include "framework/services/ServiceAttributes.h"

#include "framework/reflection/ReflectionUtility.h"

namespace Nembril {

const TypeInfo* ServiceTypeName::Resolve() const {
    return type ? &type() : ReflectionUtility::GetType(name);
}

}  // namespace Nembril
