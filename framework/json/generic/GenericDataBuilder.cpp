/*
 * Copies values from live objects into a property tree of generic data. Fill walks an object
 * looking for fields that are marked as generic or have an abstract item type, and AddChild stores
 * each one it finds. From there SerializeToGenericObject copies the whole value, calling AddChild
 * for nested parts, whether or not those are marked themselves.
 */
#include "framework/json/JsonScalars.h"
#include "framework/json/JsonUtility.h"
#include "framework/json/generic/GenericData.h"
#include "framework/log/Log.h"
#include "framework/reflection/ReflectionUtility.h"

namespace Nembril::JsonSerializer {
namespace {

using ReflectionUtility::HeldValue;

/// A text stays as it is: it is escaped once, when JSON is written.
std::string PlainText(Value value) {
    return value.type->kind == TypeKind::Text ? *value.As<std::string>() : JsonScalars::ObjectValueToString(value);
}

void AddChild(PropertyTree& parent, const std::string& key, Value value, bool namesType) {
    const auto child = std::make_shared<PropertyTree>();
    // The name comes from the object actually held, not from the declared type. A null value gets
    // no name.
    if (const Value held = HeldValue(value); held && namesType) {
        child->AddProperty(JsonUtility::EncodedTypeKey, TypeNames::QualifiedName(*held.type));
    }
    SerializeToGenericObject(*child, value);
    // Removing the old subtree first means that a repeated fill replaces it whole instead of
    // merging into it.
    parent.RemovePropertyTree(key);
    parent.AddPropertyTree(key, child);
}

void Fill(Value object, PropertyTree& root, const std::string& prefix) {
    object = HeldValue(object);
    if (!object) return;
    if (ReflectionUtility::IsListOrArray(*object.type)) {
        for (std::size_t i = 0; i < object.type->size(object.data); ++i) {
            // The index becomes a step of the path, so a field `icon` in element 2 of `items` is
            // stored at `items/2/icon`.
            Fill(object.type->at(object.data, i), root, fmt::format("{}/{}", prefix, i));
        }
        return;
    }
    for (const FieldInfo* field : JsonUtility::GetCorePropertySourceFieldsForType(*object.type)) {
        const Value value = field->Of(object);
        if (!field->attributes.Has<GenericObjectAttribute>() && !JsonUtility::ItemTypeOf(*field).isAbstract) {
            // Nothing is stored for this field itself; the walk just goes on to look for generic
            // fields inside it.
            Fill(value, root, prefix.empty() ? field->name : prefix + '/' + field->name);
        } else if (HeldValue(value)) {
            // Subtrees along the prefix are created here and not on the way down, so branches
            // without generic values leave no empty nodes.
            AddChild(prefix.empty() ? root : *root.GetOrCreatePropertyTree(prefix), field->name, value, true);
        }
    }
}

}  // namespace

void SerializeToGenericObject(PropertyTree& parent, Value value) {
    const Value held = HeldValue(value);
    if (!held) {
        if (ReflectionUtility::IsListOrArray(ReflectionUtility::HeldType(*value.type))) Log::Warning("Array is null");
        return;
    }
    const TypeInfo& type = *held.type;
    if (JsonScalars::IsPlain(type)) {
        parent.AddOrUpdateProperty(JsonUtility::EncodedValueKey, PlainText(held));
    } else if (ReflectionUtility::IsListOrArray(type)) {
        for (std::size_t i = 0; i < type.size(held.data); ++i) {
            // A null element is skipped but the others keep their index: with element 1 null, the
            // keys are `0` and `2`.
            if (const Value element = type.at(held.data, i); HeldValue(element)) {
                AddChild(parent, std::to_string(i), element, true);
            } else {
                Log::Warning("Array element is null");
            }
        }
    } else if (ReflectionUtility::IsDictionary(type)) {
        type.forEachEntry(held.data, [&](Value key, Value entry) { AddChild(parent, PlainText(key), entry, true); });
    } else {
        for (const FieldInfo* field : JsonUtility::GetCorePropertySourceFieldsForType(type)) {
            const bool namesType = JsonUtility::ShouldEncodeInstanceType(field, JsonUtility::ItemTypeOf(*field));
            // Stored under the field's name, not its JSON alias, since the writer looks it up by
            // name. A null field still gets an empty subtree.
            AddChild(parent, field->name, field->Of(held), namesType);
        }
    }
}

void FillGenericDataForObject(IGenericDataProvider& dataProvider, Value object, PropertyTree& parent) {
    Fill(object, parent, {});
    // Marked after the fill, when the tree is complete.
    dataProvider.MarkDirty();
}

}  // namespace Nembril::JsonSerializer
