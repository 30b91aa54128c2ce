#pragma once

#include "framework/json/JsonAttributes.h"

namespace Nembril {

class IGenericDataProvider;

/// What one serialization carries down its recursion.
struct JsonSerializationArgs {
    JsonSerializationArgs GoDeeper(const FieldInfo& field) const { return WithStep(field.name); }
    JsonSerializationArgs GoDeeper(std::size_t index) const { return WithStep(std::to_string(index)); }

    /// Nothing for an empty key. A key that holds a double quote is written as it stands.
    void WriteKey(std::string_view key) const;
    /// Writes a comma unless the enclosing bracket has only just been opened.
    void WriteSeparator() const;
    void EncodeType(std::string_view typeName) const;

    std::string& builder;
    const std::vector<std::type_index>& dontSerializeFieldAttributesTypes;
    /// The outermost object, when it is one.
    IGenericDataProvider* dataProvider = nullptr;
    /// Kept only while there is a data provider.
    std::string currentPath;

private:
    JsonSerializationArgs WithStep(std::string_view step) const;
};

/// Writes described objects as compact JSON. An empty `std::optional` or `std::shared_ptr` is null.
namespace JsonSerializer {

/// Writes `"key":value`, or the bare value for an empty key. Fields with one of the given attributes are left out.
std::string Serialize(Value value, std::string_view key = {},
                      const std::vector<std::type_index>& dontSerializeFieldAttributesTypes = {});

/// Writes a boolean, number, character, text, enumeration or date, held by `field` or by none.
void SerializePlain(Value value, const FieldInfo* field, const JsonSerializationArgs& args);

}  // namespace JsonSerializer

}  // namespace Nembril
