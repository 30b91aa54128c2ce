#pragma once

#include "framework/json/JsonAttributes.h"
#include "framework/json/JsonProperty.h"

namespace Nembril {

/// Where a field's value can be kept: in content, in an object's generic data, or nowhere.
enum class SerializationSupport { Engine = 0, CoreGeneric = 1, None = 2 };

namespace JsonUtility {

/// The first member of an object that names its type.
inline constexpr std::string_view EncodedTypeKey = "core_InstanceType";
inline constexpr std::string_view EncodedValueKey = "core_InstanceValue";

/// Indents compact JSON with tabs.
std::string PrettyPrintJson(std::string_view json);
bool IsValidJsonNumber(std::string_view text);
/// What a value without quotes is; `String` when it is no JSON literal.
JsonObjectType KindOfLiteral(std::string_view text);

/// The fields that are written and read: the type's own first, then those of its bases.
std::vector<const FieldInfo*> GetSerializableFields(
    const TypeInfo& type, const std::vector<std::type_index>& ignoreFieldAttributesTypes = {});
/// The field's alias, or else its name.
const std::string& KeyOf(const FieldInfo& field);
/// What the field holds, or each of its elements when it is a list.
const TypeInfo& ItemTypeOf(const FieldInfo& field);
/// The name in the tree's type tag, or an empty text.
std::string EncodedTypeName(const PropertyTree& tree);
bool ShouldEncodeInstanceType(const FieldInfo* field, const TypeInfo& type);

SerializationSupport GetSerializationSupportForField(const FieldInfo& field);
bool IsBasicEngineSerializedField(const TypeInfo& type);
bool IsEngineYamlSerializable(const TypeInfo& type);
bool IsNotSupportedInGenericObjects(const TypeInfo& type);
/// The serializable fields that can be kept somewhere.
std::vector<const FieldInfo*> GetCorePropertySourceFieldsForType(const TypeInfo& type);

}  // namespace JsonUtility

}  // namespace Nembril
