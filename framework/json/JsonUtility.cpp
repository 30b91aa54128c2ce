/*
 * Holds the rules that the JSON writers share: what counts as a literal, which fields take part
 * and under which key, when an object must name its type, and where a field's value can be kept.
 * The functions keep no state and decide from type descriptions and attributes.
 * GetCorePropertySourceFieldsForType combines two of them, first filtering by attributes and then
 * by storage support.
 */
#include "framework/json/JsonUtility.h"

#include "framework/reflection/ReflectionUtility.h"

namespace Nembril::JsonUtility {
namespace {

bool IsDelegate(const TypeInfo& type) {
    // Matching the start of the name catches these templates whatever their arguments are.
    return type.name.starts_with("Engine.Event<") || type.name.starts_with("std.function<");
}

}  // namespace

// Makes one pass and expects compact input, as white space already there is copied too. `{"a":1}`
// puts `"a": 1` on its own line, one tab in, and the closing brace on the next.
std::string PrettyPrintJson(std::string_view json) {
    std::string pretty;
    std::size_t level = 0;
    bool inString = false;
    bool isEscaped = false;
    const auto breakLine = [&] { pretty.append("\n").append(level, '\t'); };
    for (const char character : json) {
        if (character == '"' && !isEscaped) inString = !inString;
        // A backslash that is itself escaped escapes nothing, so in `"\\"` the last quote does end
        // the string.
        isEscaped = character == '\\' && !isEscaped;

        if (!inString && (character == '}' || character == ']')) {
            // The level drops before the line break, so a closing bracket lines up with the line
            // that opened it. The test keeps surplus closing brackets from wrapping the unsigned
            // level around.
            if (level > 0) --level;
            breakLine();
        }
        pretty += character;
        if (inString) continue;
        if (character == '{' || character == '[') ++level;
        if (character == '{' || character == '[' || character == ',') breakLine();
        if (character == ':') pretty += ' ';
    }
    return pretty;
}

// Strips the accepted parts from the front and succeeds if nothing is left. `-0.5e+3` loses `-`,
// `0`, `.`, `5`, `e`, `+` and `3` in turn, while `1.` fails for lack of digits after the point.
bool IsValidJsonNumber(std::string_view text) {
    const auto take = [&text](char one, char other) {
        const bool found = text.starts_with(one) || text.starts_with(other);
        if (found) text.remove_prefix(1);
        return found;
    };
    const auto takeDigits = [&text] {
        const std::size_t before = text.size();
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') text.remove_prefix(1);
        return text.size() < before;
    };
    take('-', '-');
    // A leading zero is taken alone, so `01` leaves `1` behind and is refused, as JSON demands.
    if (!take('0', '0') && !takeDigits()) return false;
    if (take('.', '.') && !takeDigits()) return false;
    if (take('e', 'E')) {
        take('+', '-');
        if (!takeDigits()) return false;
    }
    return text.empty();
}

JsonObjectType KindOfLiteral(std::string_view text) {
    // The comparison is exact: `True` and an empty text both end up as `String`.
    if (text == "true" || text == "false") return JsonObjectType::Boolean;
    if (text == "null") return JsonObjectType::Null;
    return IsValidJsonNumber(text) ? JsonObjectType::Number : JsonObjectType::String;
}

std::vector<const FieldInfo*> GetSerializableFields(const TypeInfo& type,
                                                    const std::vector<std::type_index>& ignoreFieldAttributesTypes) {
    auto fields = type.AllFields();
    std::erase_if(fields, [&](const FieldInfo* field) {
        const Attributes& attributes = field->attributes;
        // SerializeToJsonAttribute overrules NonSerializedAttribute, but not
        // DontSerializeToJsonAttribute or the caller's list. That list is matched by exact
        // attribute type, so a derived attribute does not count.
        return IsDelegate(field->type()) || attributes.Has<DontSerializeToJsonAttribute>() ||
               (attributes.Has<NonSerializedAttribute>() && !attributes.Has<SerializeToJsonAttribute>()) ||
               std::ranges::any_of(attributes.All(), [&](const std::any& attribute) {
                   return std::ranges::count(ignoreFieldAttributesTypes, std::type_index(attribute.type())) > 0;
               });
    });
    return fields;
}

const std::string& KeyOf(const FieldInfo& field) {
    const auto* alias = field.attributes.Find<SerializeToJsonAsAttribute>();
    return alias ? alias->Alias : field.name;
}

const TypeInfo& ItemTypeOf(const FieldInfo& field) {
    const TypeInfo& type = ReflectionUtility::HeldType(field.type());
    return ReflectionUtility::IsListOrArray(type) ? ReflectionUtility::HeldType(type.element()) : type;
}

std::string EncodedTypeName(const PropertyTree& tree) {
    const auto tag = tree.GetProperty(EncodedTypeKey);
    return tag ? tag->Value() : std::string();
}

bool ShouldEncodeInstanceType(const FieldInfo* field, const TypeInfo& type) {
    if (type.FindInheritedAttribute<EncodeInstanceTypeToJsonAttribute>()) return true;
    // An abstract item type cannot tell which class to create, so the name has to be stored.
    // Without a field, as for the elements that SerializeArray writes, the type's own or inherited
    // attribute decides alone.
    return field && (field->attributes.Has<EncodeInstanceTypeToJsonAttribute>() ||
                     field->attributes.Has<GenericObjectAttribute>() || ItemTypeOf(*field).isAbstract);
}

SerializationSupport GetSerializationSupportForField(const FieldInfo& field) {
    const TypeInfo& type = ReflectionUtility::HeldType(field.type());
    if (IsDelegate(type)) return SerializationSupport::None;
    // Tested before generic data, so a type that content can store is reported as `Engine` even if
    // generic data could hold it as well.
    if (IsEngineYamlSerializable(type)) return SerializationSupport::Engine;
    return IsNotSupportedInGenericObjects(type) ? SerializationSupport::None : SerializationSupport::CoreGeneric;
}

bool IsBasicEngineSerializedField(const TypeInfo& type) {
    if (type.getScalar || type.read || type.kind == TypeKind::Reference) return true;
    // A class has to be concrete and have at least one field to count; one without fields has
    // nothing to store.
    return type.kind == TypeKind::Class && !type.isAbstract && !IsNotSupportedInGenericObjects(type) &&
           !type.AllFields().empty();
}

bool IsEngineYamlSerializable(const TypeInfo& type) {
    return IsBasicEngineSerializedField(
        ReflectionUtility::IsListOrArray(type) ? ReflectionUtility::HeldType(type.element()) : type);
}

bool IsNotSupportedInGenericObjects(const TypeInfo& type) {
    // A `<` or a backtick in the name marks a generic type. Lists and DateTime stay supported even
    // if their names contain one.
    const bool isGeneric = type.name.find_first_of("<`") != std::string::npos;
    return type.Is<std::any>() || (isGeneric && type.kind == TypeKind::Class &&
                                   !ReflectionUtility::IsListOrArray(type) && !type.Is<DateTime>());
}

std::vector<const FieldInfo*> GetCorePropertySourceFieldsForType(const TypeInfo& type) {
    auto fields = GetSerializableFields(type);
    std::erase_if(fields, [](const FieldInfo* field) {
        return GetSerializationSupportForField(*field) == SerializationSupport::None;
    });
    return fields;
}

}  // namespace Nembril::JsonUtility
