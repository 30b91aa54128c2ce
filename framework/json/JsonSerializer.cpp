/*
 * Turns a described value into JSON by recursive descent, appending to a single string. Serialize
 * notes whether the outermost object provides generic data and calls Write, which picks a writer
 * by the value's run-time type; the array, dictionary and class writers call Write again for their
 * parts. Each level has its own copy of the arguments, so paths differ per level while the output,
 * held by reference, is shared. Some class fields go to SerializeGeneric instead, which finds
 * their data by that path.
 */
#include "framework/json/JsonSerializer.h"

#include "framework/json/Json.h"
#include "framework/json/JsonScalars.h"
#include "framework/json/JsonUtility.h"
#include "framework/json/generic/GenericData.h"
#include "framework/log/Log.h"
#include "framework/reflection/ReflectionUtility.h"

namespace Nembril {

void JsonSerializationArgs::WriteKey(std::string_view key) const {
    if (key.empty()) return;
    // Dictionary keys arrive already quoted, and the quote found here keeps them from being quoted
    // twice: `size` becomes `"size":`, while `"a b"` just gets its colon.
    builder += key.find('"') == std::string_view::npos ? Json::Enquote(key) : std::string(key);
    builder += ':';
}

void JsonSerializationArgs::WriteSeparator() const {
    // The last character written serves as the state. Call this before WriteKey: after a key the
    // text ends with a colon, and a comma would land between key and value.
    if (!builder.ends_with('{') && !builder.ends_with('[')) builder += ',';
}

void JsonSerializationArgs::EncodeType(std::string_view typeName) const {
    WriteKey(JsonUtility::EncodedTypeKey);
    builder += Json::Enquote(Json::Escape(typeName));
}

JsonSerializationArgs JsonSerializationArgs::WithStep(std::string_view step) const {
    JsonSerializationArgs deeper = *this;
    // Steps are field names, not JSON aliases, because generic data is stored under field names:
    // `items`, then index 2, gives `items/2`.
    if (dataProvider) deeper.currentPath.append(currentPath.empty() ? "" : "/").append(step);
    return deeper;
}

namespace JsonSerializer {
namespace {

using Args = JsonSerializationArgs;

void Write(Value value, std::string_view key, const FieldInfo* field, const Args& args);

/// What an optional, a shared pointer or a `std::any` holds.
Value Unwrap(Value value) {
    if (!value) return value;
    if (value.type->held) return Unwrap(value.type->held(value.data));
    auto* any = value.As<std::any>();
    if (!any) return value;
    if (!any->has_value()) return {};

    // A content type outside the list below leaves the `std::any` itself as the result, which
    // Write logs and turns into null.
    Value held = value;
    const auto tryAs = [&]<class... T>(std::type_identity<std::tuple<T...>>) {
        ((any->type() == typeid(T) ? held = Value::Of(*std::any_cast<T>(any)) : held), ...);
    };
    tryAs(std::type_identity<
          std::tuple<std::string, bool, int, std::int64_t, float, double, UntypedArray, UntypedObject>>());
    return held;
}

/// The object itself when it is a list, or the list that its class is derived from.
Value AsList(Value object) {
    if (ReflectionUtility::IsListOrArray(*object.type)) return object;
    // The attribute ends the search through the bases, so a class derived from a list is then
    // written as an object with fields.
    if (object.type->attributes.Has<SerializeToJsonDirectlyAttribute>()) return {};
    for (const auto& base : object.type->bases) {
        if (const Value list = AsList(object.As(*base.type))) return list;
    }
    return {};
}

void SerializeArray(Value list, const Args& args) {
    args.builder += '[';
    for (std::size_t i = 0; i < list.type->size(list.data); ++i) {
        args.WriteSeparator();
        Write(list.type->at(list.data, i), {}, nullptr, args.GoDeeper(i));
    }
    args.builder += ']';
}

void SerializeDictionary(Value map, const Args& args) {
    // Checked before the brace is opened, since a key may already be written and the refusal must
    // still yield one whole value.
    if (!map.type->key().getScalar) {
        Log::ErrorFormat("Type {0} can't be used as a key in serialized dictionary!", map.type->key().ShortName());
        args.builder += "null";
        return;
    }
    args.builder += '{';
    std::size_t index = 0;
    map.type->forEachEntry(map.data, [&](Value key, Value value) {
        args.WriteSeparator();
        // Quoting here also keeps an empty key, which WriteKey would leave out together with its
        // colon. The path step is the entry's position, not its key.
        Write(value, Json::Enquote(JsonScalars::ObjectValueToString(key)), nullptr, args.GoDeeper(index++));
    });
    args.builder += '}';
}

void SerializeClass(Value object, const FieldInfo* holder, const Args& args) {
    args.builder += '{';
    if (JsonUtility::ShouldEncodeInstanceType(holder, *object.type)) {
        args.EncodeType(TypeNames::QualifiedName(*object.type));
    }
    for (const auto* field : JsonUtility::GetSerializableFields(*object.type, args.dontSerializeFieldAttributesTypes)) {
        const Value value = field->Of(object);
        const TypeInfo& type = ReflectionUtility::HeldType(field->type());
        // Besides marked fields, a null field goes to generic data when there is a provider and
        // its type is neither plain nor `std::any`. SerializeGeneric writes the comma and key
        // itself, so they must not be written here first.
        if (field->attributes.Has<GenericObjectAttribute>() ||
            (args.dataProvider && !Unwrap(value) && !JsonScalars::IsPlain(type) && !type.Is<std::any>())) {
            SerializeGeneric(JsonUtility::KeyOf(*field), nullptr, field, args.GoDeeper(*field), type);
        } else {
            args.WriteSeparator();
            Write(value, JsonUtility::KeyOf(*field), field, args.GoDeeper(*field));
        }
    }
    args.builder += '}';
}

void Write(Value value, std::string_view key, const FieldInfo* field, const Args& args) {
    args.WriteKey(key);
    value = Unwrap(value);
    // The key is out by now, so each branch has to append a value. Types that bring their own JSON
    // are tested before dictionaries, lists and classes, whose writers would walk their contents
    // instead.
    if (!value) {
        args.builder += "null";
    } else if (JsonScalars::IsPlain(*value.type)) {
        SerializePlain(value, field, args);
    } else if (const auto* tree = value.As<PropertyTree>()) {
        args.builder += Json::GetJsonFromPropertyTree(*tree);
    } else if (const auto* custom = value.As<ICustomJsonSerialization>()) {
        args.builder += Json::GetJsonFromPropertyTree(custom->Serialize());
    } else if (ReflectionUtility::IsDictionary(*value.type)) {
        SerializeDictionary(value, args);
    } else if (const Value list = AsList(value)) {
        SerializeArray(list, args);
    } else if (value.type->kind == TypeKind::Reference || value.type->Is<std::any>()) {
        Log::ErrorFormat("Unable to parse object {0} of type {1} with key {2}", value.data, value.type, key);
        args.builder += "null";
    } else {
        SerializeClass(value, field, args);
    }
}

}  // namespace

void SerializePlain(Value value, const FieldInfo* field, const Args& args) {
    const TypeInfo& type = *value.type;
    const bool asString = type.kind == TypeKind::Text || type.attributes.Has<SerializeToJsonAsStringAttribute>() ||
                          (field && field->attributes.Has<SerializeToJsonAsStringAttribute>());
    const std::string text = type.kind == TypeKind::Enum && !asString
                                 ? std::to_string(std::get<std::int64_t>(type.getScalar(value.data)))
                                 : JsonScalars::ObjectValueToString(value);
    // JSON has no literal for a date, an infinity or NaN.
    args.builder += asString || JsonUtility::KindOfLiteral(text) == JsonObjectType::String ? Json::Enquote(text) : text;
}

std::string Serialize(Value value, std::string_view key,
                      const std::vector<std::type_index>& dontSerializeFieldAttributesTypes) {
    std::string builder;
    // Unwrapped before the cast, so that a provider inside a shared pointer is found too.
    value = Unwrap(value);
    IGenericDataProvider* provider = value ? value.As<IGenericDataProvider>() : nullptr;
    Write(value, key, nullptr, Args{builder, dontSerializeFieldAttributesTypes, provider, {}});
    return builder;
}

}  // namespace JsonSerializer

}  // namespace Nembril
