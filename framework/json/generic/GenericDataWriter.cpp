/*
 * Writes stored generic data as JSON, guided by type descriptions instead of live objects.
 * SerializeGeneric is the entry: it writes comma and key, fetches the node at the current path if
 * it was given none, and chooses a writer by the declared type. The object, dictionary and array
 * writers call it again with the child node in hand, so the provider is asked once, at the
 * outermost value.
 */
#include "engine/core/Text.h"
#include "framework/json/Json.h"
#include "framework/json/JsonScalars.h"
#include "framework/json/JsonUtility.h"
#include "framework/json/generic/GenericData.h"
#include "framework/log/Log.h"
#include "framework/reflection/ReflectionUtility.h"

namespace Nembril::JsonSerializer {
namespace {

using Args = JsonSerializationArgs;
using ReflectionUtility::HeldType;

/// What an empty stored text stands for: the type's default, an enumeration's and a character's as their number.
std::string DefaultText(const TypeInfo& type) {
    if (type.kind == TypeKind::Enum || type.kind == TypeKind::Character) return "0";
    return JsonScalars::ObjectValueToString(type.Create().View());
}

/// Writes the stored text itself, so that a number keeps the digits that it was stored with.
void SerializeGenericField(const PropertyTree& data, const FieldInfo* field, const Args& args, const TypeInfo& type) {
    const auto stored = data.GetProperty(JsonUtility::EncodedValueKey);
    std::string text = stored ? stored->Value() : std::string();
    // A missing value and an empty one are treated alike. For a text, empty is a value of its own
    // and stays.
    if (text.empty() && type.kind != TypeKind::Text) text = DefaultText(type);
    if (type.kind == TypeKind::Enum) {
        const bool asName = type.attributes.Has<SerializeToJsonAsStringAttribute>() ||
                            (field && field->attributes.Has<SerializeToJsonAsStringAttribute>());
        const auto* member = type.FindEnumerator(text);
        // The stored text may be an enumerator's name or a number. With no enumerator found, `3`
        // is parsed as 3, and a text that is neither counts as 0.
        const std::int64_t value = member ? member->value : ParseNumber<std::int64_t>(text).value_or(0);
        args.builder += asName ? Json::Enquote(Json::Escape(EnumText(type, value))) : std::to_string(value);
        return;
    }
    const bool isNumeric =
        type.kind == TypeKind::Integer || type.kind == TypeKind::Float || type.kind == TypeKind::Bool;
    // A stored text that is no JSON literal is quoted, or it would break the JSON that holds it.
    const bool isLiteral = isNumeric && JsonUtility::KindOfLiteral(text) != JsonObjectType::String;
    // A float stored as `1.50` is written as `1.50`, but one stored as `NaN` comes out in quotes.
    args.builder += isLiteral ? text : Json::Enquote(Json::Escape(text));
}

void SerializeGenericObject(const PropertyTree& node, bool namesType, const Args& args, const TypeInfo& baseType) {
    const std::string typeName = JsonUtility::EncodedTypeName(node);
    // Without a stored name the declared type has to do. A name from before a renaming still finds
    // its type.
    const TypeInfo* type = typeName.empty() ? &baseType : ReflectionUtility::GetTypeIncludingFormerNames(typeName);
    // Decided before the brace is opened, so that an unknown type, or a missing name where one is
    // required, yields a plain null.
    if (!type || (namesType && typeName.empty())) {
        args.builder += "null";
        return;
    }
    args.builder += '{';
    if (namesType) args.EncodeType(typeName);
    for (const FieldInfo* field : JsonUtility::GetSerializableFields(*type, args.dontSerializeFieldAttributesTypes)) {
        // The type's fields set the order, not the tree. Stored entries without a matching field
        // are dropped, and fields without stored data are left out instead of being written as
        // null.
        if (const auto data = node.GetPropertyTree(field->name)) {
            SerializeGeneric(JsonUtility::KeyOf(*field), data, field, args.GoDeeper(*field), HeldType(field->type()));
        }
    }
    args.builder += '}';
}

void SerializeGenericDictionary(const PropertyTree& data, const FieldInfo* field, const Args& args,
                                const TypeInfo& type) {
    args.builder += '{';
    std::size_t index = 0;
    for (const auto& [key, entry] : data.PropertyTrees()) {
        // The key is quoted here, so WriteKey leaves it as it is and does not skip an empty one.
        // Passing the field on lets its attributes, such as the one for enumerations as text,
        // apply to the entries.
        SerializeGeneric(Json::Enquote(Json::Escape(key)), entry, field, args.GoDeeper(index++),
                         HeldType(type.element()));
    }
    args.builder += '}';
}

void SerializeGenericArray(const PropertyTree& data, const FieldInfo* field, const Args& args, const TypeInfo& type) {
    args.builder += '[';
    // A null element has no subtree, so the indices may have gaps.
    PropertyTree elements = data;
    // Set on a copy, so the provider's own tree keeps its layout.
    elements.SetHasSequentialLayout(true);
    std::size_t index = 0;
    for (const auto& child : elements.Children()) {
        // The index counts written elements, so stored keys `0` and `2` give path steps 0 and 1.
        // That does no harm to lookups, because the child tree is passed along and the path then
        // serves just for error messages.
        if (child.tree) SerializeGeneric({}, *child.tree, field, args.GoDeeper(index++), HeldType(type.element()));
    }
    args.builder += ']';
}

}  // namespace

void SerializeGeneric(std::string_view key, PropertyTreePtr data, const FieldInfo* field, const Args& args,
                      const TypeInfo& objectType) {
    // Leaves before the comma and key are written, so the field is absent from the output and the
    // JSON stays well formed.
    if (!args.dataProvider) {
        Log::ErrorFormat("Could not serialize generic data of the {0}", objectType);
        return;
    }
    args.WriteSeparator();
    args.WriteKey(key);
    // Has to be noted before `data` is filled in, because the choice of naming the type depends on
    // it further down.
    const bool isOutermost = !data;
    if (isOutermost) data = args.dataProvider->GetGenericData(args.currentPath);

    if (!data) {
        args.builder += "null";
    } else if (JsonScalars::IsPlain(objectType)) {
        SerializeGenericField(*data, field, args, objectType);
    } else if (ReflectionUtility::IsDictionary(objectType)) {
        SerializeGenericDictionary(*data, field, args, objectType);
    } else if (ReflectionUtility::IsListOrArray(objectType)) {
        SerializeGenericArray(*data, field, args, objectType);
    } else if (objectType.kind == TypeKind::Class) {
        const bool namesType =
            isOutermost || objectType.isAbstract || JsonUtility::ShouldEncodeInstanceType(field, objectType);
        SerializeGenericObject(*data, namesType, args, objectType);
    } else {
        Log::ErrorFormat("Unable to serialize generic object object {0} of type {1}", args.currentPath, objectType);
        args.builder += "null";
    }
}

}  // namespace Nembril::JsonSerializer
