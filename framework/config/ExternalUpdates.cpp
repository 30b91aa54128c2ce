/*
 * Walks a patch tree beside a live object and writes just the values that the patch names, so
 * whoever holds the object sees the change. `UpdateInPlace` picks the routine for a list, a
 * dictionary or an object with fields, and `Apply` sets a leaf or goes back into `UpdateInPlace`
 * for a subtree. Inner objects are therefore notified before the outer one. An exception stops at
 * the nearest `UpdateInPlace`: what was written before it stays, and the outer update goes on.
 */
#include "framework/config/ExternalUpdates.h"

#include "engine/core/Text.h"
#include "framework/json/JsonDeserializer.h"
#include "framework/json/JsonScalars.h"
#include "framework/json/JsonUtility.h"
#include "framework/log/Log.h"
#include "framework/reflection/ReflectionUtility.h"

namespace Nembril {
namespace {

void Apply(Value target, const PropertyTree::Child& change) {
    if (change.property) {
        // A null leaf means a reset to the default. Counter-patches rely on it to undo a key that
        // had no value before the patch.
        if (EqualsIgnoringCase(change.property->Value(), "null")) {
            JsonDeserializer::SetDefault(target);
        } else {
            JsonDeserializer::SetSerializedValue(target, change.property->Value(), change.key);
        }
    } else if (const Value held = ReflectionUtility::HeldValue(target)) {
        // Changing the held object where it is keeps its identity; a target that holds nothing is
        // read whole from the subtree instead.
        UpdateInPlace(held, **change.tree);
    } else {
        JsonDeserializer::DeserializeInto(target, *change.tree);
    }
}

bool UpdateList(Value list, const PropertyTree& patch) {
    // Ordered by number, not by text, so that the last entry has the largest index: keys "10" and
    // "2" give 2, then 10.
    std::map<std::size_t, PropertyTree::Child> changes;
    for (const auto& change : patch.Children()) {
        // A list grows to the largest index, and a patch may come from a server: a wider index could make one list
        // take all the memory there is. No list of a section comes near 65536 elements.
        const auto index = ParseNumber<std::uint16_t>(change.key);
        // All keys are parsed before the list is touched, so a bad one leaves the list as it was.
        if (!index) throw std::invalid_argument(Format("'{0}' is not an index", change.key));
        changes.emplace(*index, change);
    }
    const std::size_t length = list.type->size(list.data);
    // With three elements and a change at index 5, six are needed. Elements 3 and 4 then stay as
    // `resize` made them.
    const std::size_t needed = changes.empty() ? 0 : changes.rbegin()->first + 1;
    if (needed > length) {
        if (ReflectionUtility::IsArray(*list.type)) {
            Log::Error("Dynamic expansion of arrays is not supported through reflection. Array will not be updated!");
            // Even changes within the array's length are dropped, and false keeps the notification
            // from being raised.
            return false;
        }
        list.type->resize(list.data, needed);
    }
    for (const auto& [index, change] : changes) {
        const Value element = list.type->at(list.data, index);
        // An element that `resize` has just added has no earlier state to keep, so its subtree is
        // read as a new value.
        if (index >= length && change.tree) {
            JsonDeserializer::DeserializeInto(element, *change.tree);
        } else {
            Apply(element, change);
        }
    }
    return true;
}

bool UpdateDictionary(Value map, const PropertyTree& patch) {
    const TypeInfo& keyType = map.type->key();
    if (!keyType.getScalar) {
        Log::ErrorFormat(
            "Can't update contents in dictionary of type <{0}>. The key needs to be a string, enum, or a primitive",
            map.type);
        return false;
    }
    for (const auto& change : patch.Children()) {
        // The key's text is parsed into the key type, so that entries are compared by value and
        // not by spelling. Text that does not parse is passed over, and a key without an equal
        // entry changes nothing.
        const Instance wanted = keyType.Create();
        if (!JsonScalars::TryParse(wanted.View(), change.key)) continue;
        map.type->forEachEntry(map.data, [&](Value key, Value value) {
            if (keyType.getScalar(key.data) == keyType.getScalar(wanted.data.get())) Apply(value, change);
        });
    }
    return true;
}

bool UpdateFields(Value object, const PropertyTree& patch) {
    // A tree that an object holds is the configuration's own, which has been merged already.
    if (object.As<PropertyTree>() || patch.ContainsPropertyKey(JsonUtility::EncodedTypeKey)) return false;
    for (const auto& change : patch.Children()) {
        if (const FieldInfo* field = object.type->FindField(change.key)) {
            Apply(field->Of(object), change);
        } else {
            // An unknown name costs only its own change; the remaining fields are still set.
            Log::ErrorFormat("Could not find field `{0}` for object of type <{1}>", change.key, object.type);
        }
    }
    return true;
}

}  // namespace

void UpdateInPlace(Value object, const PropertyTree& patch) {
    const auto* controller = object.As<IExternalUpdateController>();
    // This comes before any change, so an object that declines also shields whatever would be
    // reached through it. An object that is no controller counts as willing.
    if (JsonScalars::IsPlain(*object.type) || (controller && !controller->WantsExternalUpdates())) return;
    try {
        const auto update = ReflectionUtility::IsListOrArray(*object.type)  ? UpdateList
                            : ReflectionUtility::IsDictionary(*object.type) ? UpdateDictionary
                                                                            : UpdateFields;
        auto* notifier = object.As<IExternalUpdateNotifier>();
        // The update must run first, and its false result means that nothing was applied, so the
        // object is not told.
        if (update(object, patch) && notifier) notifier->NotifyUpdatedExternally();
    } catch (const std::exception& failure) {
        Log::ErrorFormat("Could not update object of type <{0}>: {1}", object.type, failure);
    }
}

}  // namespace Nembril
