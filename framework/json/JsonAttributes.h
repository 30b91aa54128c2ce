#pragma once

#include "framework/properties/PropertyTree.h"

namespace Nembril {

// Every described field is written and read under its name, unless one of these says otherwise.

/// The field's key in JSON.
struct SerializeToJsonAsAttribute {
    std::string Alias;
};
/// Keys that the field was stored under before, which are still read.
struct FormerlySerializedAsAttribute {
    std::vector<std::string> Names;
};
/// On a field or an enumeration: the value is written in quotes, an enumeration by its member's name.
struct SerializeToJsonAsStringAttribute {};
/// On a class that has a list as its base: it is written as an object of its fields.
struct SerializeToJsonDirectlyAttribute {};
struct DontSerializeToJsonAttribute {};
/// The field is described for other purposes than storage. `SerializeToJsonAttribute` overrules it for JSON.
struct NonSerializedAttribute {};
struct SerializeToJsonAttribute {};
/// On a class, with those derived from it, or on a field: the object's type is written with it.
struct EncodeInstanceTypeToJsonAttribute {};
/// For editing tools: the field's value lives in the generic data of the object that is being written.
struct GenericObjectAttribute {};

/// An object that chooses its own JSON. Its description names this interface as a base.
class ICustomJsonSerialization {
public:
    static void Describe(TypeBuilder<ICustomJsonSerialization>& type) { type.Interface(); }

    virtual ~ICustomJsonSerialization() = default;
    virtual PropertyTree Serialize() const = 0;
    virtual void Deserialize(const PropertyTree& tree) = 0;
};

/// An object that wants to hear when its fields have been read. Its description names this interface as a base.
class IDeserializationCallback {
public:
    static void Describe(TypeBuilder<IDeserializationCallback>& type) { type.Interface(); }

    virtual ~IDeserializationCallback() = default;
    virtual void OnDeserialization() = 0;
};

/// Written as "2027-01-15T08:00:00".
using DateTime = std::chrono::system_clock::time_point;

// A field of type `std::any` takes whatever JSON holds: nothing for null, a string for any other scalar, or these.
using UntypedArray = std::vector<std::any>;
using UntypedObject = std::map<std::string, std::any>;

}  // namespace Nembril
