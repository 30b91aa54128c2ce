/*
 * Walks reflected types from the given roots and records, for each place that can hold a value,
 * which types may stand there and how each is built. `DescribePlace` handles a place and `Define`
 * a type, and they call each other until no new type turns up. Both write into the one `Schema`
 * passed along, where types are keyed by the text from `GetTypeRefForType`.
 */
#include "framework/inspector/DisplayAttributes.h"
#include "framework/json/JsonUtility.h"
#include "framework/json/schema/Schema.h"
#include "framework/log/Log.h"
#include "framework/reflection/ReflectionUtility.h"

namespace Nembril::JsonSchemaGenerator {
namespace {

using ReflectionUtility::HeldType;
using ReflectionUtility::IsListOrArray;

void Define(Schema& schema, const TypeInfo& type, const FieldInfo* field);

/// Also defines the types that the place can hold.
SchemaFieldDefinition DescribePlace(Schema& schema, std::string title, const TypeInfo& type, const FieldInfo* field) {
    SchemaFieldDefinition place{.title = std::move(title), .possibleTypes = {&type}, .fieldInfo = field};
    if (field) {
        place.hideInInspector = field->attributes.Has<HideInInspectorAttribute>();
        place.isGeneric = field->attributes.Has<GenericObjectAttribute>() || JsonUtility::ItemTypeOf(*field).isAbstract;
    }
    // A list stays its own single possible type. `Define` hands the same field on to the element,
    // and the inheriting types are gathered there: for a generic `List<Base>` field, the element
    // offers `Base` and its subclasses.
    if (place.isGeneric && type.kind == TypeKind::Class && !IsListOrArray(type)) {
        place.possibleTypes = ReflectionUtility::GetInheritingTypes(type, {.includeBaseType = true});
    }
    for (const TypeInfo* possible : place.possibleTypes) {
        place.possibleTypesId.push_back(GetTypeRefForType(*possible));
        // This check ends the recursion. A class with a list of itself is already in the map when
        // its element is described, so it is referred to and not defined again.
        if (!schema.types.Find(place.possibleTypesId.back())) Define(schema, *possible, field);
    }
    return place;
}

/// A definition is added before it is filled, so that a type may contain itself.
template <class Definition = SchemaTypeDefinition>
Definition& Add(Schema& schema, const TypeInfo& type, std::string_view kind) {
    const auto definition = std::make_shared<Definition>();
    definition->type = kind;
    definition->assemblyType = TypeNames::FullName(type);
    schema.types.Add(GetTypeRefForType(type), definition);
    // The map shares ownership of the definition, so the reference stays good while nested calls
    // add more types.
    return *definition;
}

/// Tools take an 8-bit integer for a structure of its own, not for an integer.
bool IsEightBitInteger(const TypeInfo& type) {
    return type.Is<std::int8_t>() || type.Is<std::uint8_t>() || type.Is<char>();
}

void Define(Schema& schema, const TypeInfo& type, const FieldInfo* field) {
    if (type.kind == TypeKind::Text || type.kind == TypeKind::Character) {
        Add(schema, type, SchemaTypes::String);
    } else if (type.kind == TypeKind::Integer && !IsEightBitInteger(type)) {
        Add(schema, type, SchemaTypes::Integer);
    } else if (type.kind == TypeKind::Float) {
        Add(schema, type, SchemaTypes::Decimal);
    } else if (type.kind == TypeKind::Bool) {
        Add(schema, type, SchemaTypes::Boolean);
    } else if (IsListOrArray(type)) {
        auto& array = Add<ArraySchemaTypeDefinition>(schema, type, SchemaTypes::Array);
        array.element = DescribePlace(schema, {}, HeldType(type.element()), field);
    } else if (type.kind == TypeKind::Enum) {
        auto& enumeration = Add<EnumSchemaTypeDefinition>(schema, type, SchemaTypes::Enum);
        // An enumerator `Red` of value 0 is stored as "Red" to "0", in line with the default
        // integer `insertType`.
        for (const auto& [name, value] : type.enumerators) enumeration.values.Add(name, std::to_string(value));
    } else if (type.kind == TypeKind::Class || type.kind == TypeKind::Map || IsEightBitInteger(type)) {
        // Eight-bit integers get here because the integer branch turns them away.
        auto& object = Add<ComplexSchemaTypeDefinition>(schema, type, SchemaTypes::Object);
        for (const FieldInfo* member : JsonUtility::GetSerializableFields(type)) {
            object.properties.Add(member->name, DescribePlace(schema, member->name, HeldType(member->type()), member));
        }
    } else {
        // Nothing is added, so the place keeps a reference for which the schema has no definition.
        Log::Error("UNKNOWN TYPE");
    }
}

}  // namespace

Schema Generate(const TypeInfo& type) {
    return Generate({{std::string(type.ShortName()), &type}});
}

Schema Generate(const std::vector<std::pair<std::string, const TypeInfo*>>& roots) {
    Schema schema;
    // Roots have no field, hence no attributes: they are neither hidden nor generic, and their one
    // possible type is the type given.
    for (const auto& [name, type] : roots) schema.fields.Add(name, DescribePlace(schema, name, *type, nullptr));
    return schema;
}

std::string GetTypeRefForType(const TypeInfo& type) {
    if (!IsListOrArray(type)) return TypeNames::FullName(type);
    // Nested lists resolve from the inside out: a list of int arrays first gives "int[]", then
    // "List<int[]>".
    return Format(ReflectionUtility::IsArray(type) ? "{0}[]" : "List<{0}>",
                  GetTypeRefForType(HeldType(type.element())));
}

}  // namespace Nembril::JsonSchemaGenerator
