#pragma once

#include "framework/json/JsonSerializer.h"

namespace Nembril {

/// An object that keeps, for editing tools, the values of fields that content cannot store. They lie in one tree whose
/// paths follow the fields: an object has a subtree for each field, a list for each index and a dictionary for each
/// key; a plain value is a subtree with "core_InstanceValue", and "core_InstanceType" names an object's type.
class IGenericDataProvider {
public:
    static void Describe(TypeBuilder<IGenericDataProvider>& type) { type.Interface(); }

    virtual ~IGenericDataProvider() = default;
    virtual PropertyTreePtr GenericData() = 0;
    virtual void MarkDirty() = 0;
    virtual void UpdateIfDirty() = 0;
    /// Null when a step of the path is missing.
    virtual PropertyTreePtr GetGenericData(std::string_view path) = 0;
    virtual PropertyTreePtr GetOrCreateGenericData(std::string_view path) = 0;
};

namespace JsonSerializer {

/// Writes one member or element, with the comma before it, from generic data. Null `data` stands for what the provider
/// has at the current path.
void SerializeGeneric(std::string_view key, PropertyTreePtr data, const FieldInfo* field,
                      const JsonSerializationArgs& args, const TypeInfo& objectType);

/// Fills `parent` with the generic data of the value.
void SerializeToGenericObject(PropertyTree& parent, Value value);

/// Stores, below `parent`, those fields of the object and of the objects in it that must live in generic data.
void FillGenericDataForObject(IGenericDataProvider& dataProvider, Value object, PropertyTree& parent);

}  // namespace JsonSerializer

}  // namespace Nembril
