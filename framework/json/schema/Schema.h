#pragma once

#include "framework/Nembril.h"
#include "framework/properties/OrderedMap.h"

namespace Nembril {

/// The kinds of type definition.
namespace SchemaTypes {
inline constexpr std::string_view Object = "object";
inline constexpr std::string_view Array = "array";
inline constexpr std::string_view Enum = "enum";
inline constexpr std::string_view String = "string";
inline constexpr std::string_view Decimal = "decimal";
inline constexpr std::string_view Boolean = "boolean";
inline constexpr std::string_view Integer = "integer";
}  // namespace SchemaTypes

/// A place for a value: a root, a field, or the elements of a list.
struct SchemaFieldDefinition {
    static void Describe(TypeBuilder<SchemaFieldDefinition>& type);

    /// The references of `possibleTypes`, in the same order.
    std::vector<std::string> possibleTypesId;
    std::string title;
    std::vector<const TypeInfo*> possibleTypes;
    /// Null for a root.
    const FieldInfo* fieldInfo = nullptr;
    bool hideInInspector = false;
    /// The value names its own type.
    bool isGeneric = false;
};

struct SchemaTypeDefinition {
    using RootType = SchemaTypeDefinition;
    static void Describe(TypeBuilder<SchemaTypeDefinition>& builder);

    virtual ~SchemaTypeDefinition() = default;

    /// One of `SchemaTypes`.
    std::string type;
    /// The type's full name.
    std::string assemblyType;
};

struct ArraySchemaTypeDefinition final : SchemaTypeDefinition {
    static void Describe(TypeBuilder<ArraySchemaTypeDefinition>& builder);

    SchemaFieldDefinition element;
};

struct ComplexSchemaTypeDefinition final : SchemaTypeDefinition {
    static void Describe(TypeBuilder<ComplexSchemaTypeDefinition>& builder);

    OrderedMap<SchemaFieldDefinition> properties;
};

struct EnumSchemaTypeDefinition final : SchemaTypeDefinition {
    static void Describe(TypeBuilder<EnumSchemaTypeDefinition>& builder);

    /// How a chosen value is written.
    std::string insertType{SchemaTypes::Integer};
    /// From the name that is shown to the value that is written.
    OrderedMap<std::string> values;
};

/// The JSON shape of some root types and of every type that their fields can hold, for editing tools.
struct Schema {
    static void Describe(TypeBuilder<Schema>& type);

    // Null when there is no such definition.
    const SchemaTypeDefinition* GetTypeDefinition(const TypeInfo& type) const;
    const SchemaTypeDefinition* GetTypeDefinitionForRef(std::string_view reference) const;
    /// A root without an owner, and the element when the owner is a list.
    const SchemaFieldDefinition* GetFieldDefinition(std::string_view fieldName,
                                                    const TypeInfo* ownerType = nullptr) const;

    OrderedMap<SchemaFieldDefinition> fields;
    /// By reference.
    OrderedMap<std::shared_ptr<SchemaTypeDefinition>> types;
};

namespace JsonSchemaGenerator {

/// The root is named after the type.
Schema Generate(const TypeInfo& type);
Schema Generate(const std::vector<std::pair<std::string, const TypeInfo*>>& roots);
/// A nickname such as "int", "List<int>" for a list, "int[]" for an array, or the full name.
std::string GetTypeRefForType(const TypeInfo& type);

}  // namespace JsonSchemaGenerator

}  // namespace Nembril
