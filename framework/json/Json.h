#pragma once

#include "framework/json/JsonDeserializer.h"
#include "framework/json/JsonSerializer.h"

/// JSON for the service layer. A record is a struct with a description:
///
///     struct Score {
///         static void Describe(TypeBuilder<Score>& type) {
///             type.Field("name", &Score::name)
///                 .Field("bestTime", &Score::bestTime, SerializeToJsonAsAttribute{"best"});
///         }
///         std::string name;
///         std::optional<float> bestTime;  // May be null.
///     };
///
///     const auto score = Json::DeserializeFromString<Score>(Json::SerializeToString(Score{"Ada", 9.5f}));
///
/// Malformed text throws `InvalidJsonFormatException`. Any thread may call this.
namespace Nembril::Json {

PropertyTreePtr GetPropertyTreeFromJson(std::string_view input);
std::string GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint = false);

/// The text as it must stand between JSON's quotes.
std::string Escape(std::string_view text);
/// Puts quotes around the text and escapes nothing.
std::string Enquote(std::string_view text);

std::string SerializeToString(Value value, bool prettyPrint = false);
template <class T>
std::string SerializeToString(const T& value, bool prettyPrint = false) {
    return SerializeToString(Value::Of(value), prettyPrint);
}
template <class T>
PropertyTreePtr SerializeToPropertyTree(const T& value) {
    return GetPropertyTreeFromJson(SerializeToString(value));
}

Instance DeserializeFromPropertyTree(const TypeInfo& type, const PropertyTreePtr& tree);
Instance DeserializeFromString(const TypeInfo& type, std::string_view input);

/// Ask for a `std::shared_ptr<Base>` to get the derived type that the tree names.
template <class T>
T DeserializeFromPropertyTree(const PropertyTreePtr& tree) {
    T object{};
    JsonDeserializer::DeserializeInto({&object, &TypeOf<T>()}, tree);
    return object;
}
template <class T>
T DeserializeFromString(std::string_view input) {
    return DeserializeFromPropertyTree<T>(GetPropertyTreeFromJson(input));
}

}  // namespace Nembril::Json
