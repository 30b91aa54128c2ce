/*
 * Joins the parser, serializer and deserializer behind a few calls: text becomes a property tree
 * first and an object after that, and pretty printing is a second pass over text that is already
 * complete.
 */
#include "framework/json/Json.h"

#include "framework/json/JsonParser.h"
#include "framework/json/JsonUtility.h"

namespace Nembril::Json {

PropertyTreePtr GetPropertyTreeFromJson(std::string_view input) {
    // The place of the closing bracket is dropped, so text after the outermost value goes
    // unnoticed.
    std::size_t end = 0;
    return JsonParser::ParseJsonToPropertyTree(input, 0, end);
}

std::string GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint) {
    std::string text = JsonParser::GetJsonFromPropertyTree(tree);
    return prettyPrint ? JsonUtility::PrettyPrintJson(text) : text;
}

std::string SerializeToString(Value value, bool prettyPrint) {
    std::string text = JsonSerializer::Serialize(value);
    return prettyPrint ? JsonUtility::PrettyPrintJson(text) : text;
}

Instance DeserializeFromPropertyTree(const TypeInfo& type, const PropertyTreePtr& tree) {
    return JsonDeserializer::DeserializeFromPropertyTree(&type, tree);
}

Instance DeserializeFromString(const TypeInfo& type, std::string_view input) {
    return DeserializeFromPropertyTree(type, GetPropertyTreeFromJson(input));
}

}  // namespace Nembril::Json
