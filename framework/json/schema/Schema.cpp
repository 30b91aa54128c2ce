/*
 * Names the members under which the schema types are exposed to reflection, and answers lookups in
 * a finished schema. A lookup by type is turned into a lookup by reference, using the same
 * function that made the keys during generation. Field lookups build on that, since they first
 * need the owner's definition.
 */
#include "framework/json/schema/Schema.h"

namespace Nembril {

void SchemaFieldDefinition::Describe(TypeBuilder<SchemaFieldDefinition>& type) {
    // `possibleTypes` and `fieldInfo` are not registered, so `possibleTypesId` is what describes
    // the types outside the process.
    type.Field("possibleTypesId", &SchemaFieldDefinition::possibleTypesId)
        .Field("title", &SchemaFieldDefinition::title)
        .Field("hideInInspector", &SchemaFieldDefinition::hideInInspector)
        .Field("isGeneric", &SchemaFieldDefinition::isGeneric);
}

void SchemaTypeDefinition::Describe(TypeBuilder<SchemaTypeDefinition>& builder) {
    builder.Field("type", &SchemaTypeDefinition::type).Field("assemblyType", &SchemaTypeDefinition::assemblyType);
}

void ArraySchemaTypeDefinition::Describe(TypeBuilder<ArraySchemaTypeDefinition>& builder) {
    builder.Field("element", &ArraySchemaTypeDefinition::element);
}

void ComplexSchemaTypeDefinition::Describe(TypeBuilder<ComplexSchemaTypeDefinition>& builder) {
    builder.Field("properties", &ComplexSchemaTypeDefinition::properties);
}

void EnumSchemaTypeDefinition::Describe(TypeBuilder<EnumSchemaTypeDefinition>& builder) {
    builder.Field("insertType", &EnumSchemaTypeDefinition::insertType)
        .Field("values", &EnumSchemaTypeDefinition::values);
}

void Schema::Describe(TypeBuilder<Schema>& type) {
    type.Field("fields", &Schema::fields).Field("types", &Schema::types);
}

const SchemaTypeDefinition* Schema::GetTypeDefinition(const TypeInfo& type) const {
    return GetTypeDefinitionForRef(JsonSchemaGenerator::GetTypeRefForType(type));
}

const SchemaTypeDefinition* Schema::GetTypeDefinitionForRef(std::string_view reference) const {
    const auto* found = types.Find(reference);
    // The schema keeps ownership, so the pointer must not outlive it.
    return found ? found->get() : nullptr;
}

const SchemaFieldDefinition* Schema::GetFieldDefinition(std::string_view fieldName, const TypeInfo* ownerType) const {
    if (!ownerType) return fields.Find(fieldName);
    const SchemaTypeDefinition* owner = GetTypeDefinition(*ownerType);
    // The name is ignored for a list: "0" and "7" both give the one element definition.
    if (const auto* array = dynamic_cast<const ArraySchemaTypeDefinition*>(owner)) return &array->element;
    const auto* object = dynamic_cast<const ComplexSchemaTypeDefinition*>(owner);
    // An unknown owner, an enum or a simple type ends up here with null, since `dynamic_cast`
    // passes a null pointer through.
    return object ? object->properties.Find(fieldName) : nullptr;
}

}  // namespace Nembril
