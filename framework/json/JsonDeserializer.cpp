/*
 * Fills described objects from a property tree by walking both together. Fill picks a branch by
 * the target's type; the branches for lists, dictionaries and objects pass children to Store,
 * which sends a subtree back through Replace and a leaf to SetSerializedValue. Targets are new or
 * cleared before they are filled, so what the tree leaves out stays at its default. One
 * Deserialization serves one top-level call.
 */
#include "framework/json/JsonDeserializer.h"

#include "engine/core/Text.h"
#include "framework/json/JsonScalars.h"
#include "framework/json/JsonUtility.h"
#include "framework/log/Log.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril::JsonDeserializer {
namespace {

/// One top-level call, which looks each type's fields up once.
class Deserialization {
public:
    Instance Create(const TypeInfo& wanted, const PropertyTreePtr& tree) {
        // The instance shares the caller's tree instead of copying it, so a later change to one
        // shows in the other.
        if (wanted.Is<PropertyTree>()) return {tree, &wanted};
        // The tag chooses among the types that the target can hold, never beyond: a text from a server must not make
        // any registered class, and a type that is no `wanted` would not fit the place it is read into.
        const TypeInfo* named = ReflectionUtility::GetTypeIncludingFormerNames(JsonUtility::EncodedTypeName(*tree));
        Instance instance = (named && named->DerivesFrom(wanted) ? *named : wanted).Create();
        Fill(instance.View(), tree);
        return instance;
    }

    void Replace(Value target, const PropertyTreePtr& tree) {
        // Without this, keys left in a map from before would count as repeated, and fields that
        // the tree omits would keep old values.
        SetDefault(target);
        Fill(target, tree);
    }

private:
    void Fill(Value target, const PropertyTreePtr& tree) {
        const TypeInfo& type = *target.type;
        if (type.kind == TypeKind::Shared) {
            // Goes through Create because only a new object can take the derived type that a tag
            // names; the other branches fill a target whose type is settled.
            type.share(target.data, Create(type.element(), tree));
        } else if (type.kind == TypeKind::Optional) {
            Fill(type.emplace(target.data), tree);
        } else if (type.kind == TypeKind::Text) {
            throw std::invalid_argument("An object or an array cannot be read as a text");
        } else if (auto* any = target.As<std::any>()) {
            // Nested values are untyped too and come back here: [1,{"a":null}] becomes an
            // UntypedArray with the string "1" and an UntypedObject whose "a" is empty.
            Fill(tree->HasSequentialLayout() ? Value::Of(any->emplace<UntypedArray>())
                                             : Value::Of(any->emplace<UntypedObject>()),
                 tree);
        } else if (type.Is<PropertyTree>()) {
            *target.As<PropertyTree>() = *tree;
        } else if (auto* custom = target.As<ICustomJsonSerialization>()) {
            // Tested before lists and dictionaries, so a container with a JSON form of its own
            // keeps it.
            custom->Deserialize(*tree);
        } else if (ReflectionUtility::IsListOrArray(type)) {
            DeserializeArrayFromPropertyTree(target, *tree);
        } else if (ReflectionUtility::IsDictionary(type)) {
            DeserializeDictionaryFromPropertyTree(target, *tree);
        } else {
            FillObject(target, *tree);
        }
    }

    void Store(Value target, const PropertyTree::Child& child, std::string_view name) {
        if (child.tree) {
            Replace(target, *child.tree);
        } else {
            // The kind goes along because a bare null and the quoted text "null" have the same
            // characters.
            SetSerializedValue(target, child.property->Value(), name, JsonProperty::KindOf(*child.property));
        }
    }

    void DeserializeArrayFromPropertyTree(Value list, const PropertyTree& tree) {
        const auto children = tree.Children();
        // A type of fixed size has no resize. Three children for an array of two then give a count
        // of 2, and the third is dropped; with too few children the remaining elements keep their
        // defaults.
        if (list.type->resize) list.type->resize(list.data, children.size());
        const std::size_t count = std::min(children.size(), list.type->size(list.data));
        for (std::size_t i = 0; i < count; ++i) {
            Store(list.type->at(list.data, i), children[i], fmt::format("array[{0}]", i));
        }
    }

    void DeserializeDictionaryFromPropertyTree(Value map, const PropertyTree& tree) {
        for (const auto& child : tree.Children()) {
            const Instance key = map.type->key().Create();
            // Keys are converted like values, so "12" becomes 12 for an integer key. A key that
            // does not convert becomes the default, and a second such key then counts as a repeat.
            SetSerializedValue(key.View(), std::string(child.key), "key");
            const std::size_t sizeBefore = map.type->size(map.data);
            const Value value = map.type->entry(map.data, key.data.get());
            // The entry is found or added by one call, so an unchanged size is the sign that the
            // key was there already.
            if (map.type->size(map.data) == sizeBefore) {
                throw std::invalid_argument(Format("The key '{0}' repeats an earlier one", child.key));
            }
            Store(value, child, "value");
        }
    }

    void FillObject(Value object, const PropertyTree& tree) {
        for (const auto& child : tree.Children()) {
            const FieldInfo* field = GetFieldForKey(child.key, *object.type);
            if (!field) continue;
            if (child.property && child.property->Value() == "null") {
                // A null resets the field here; a plain type would otherwise try to parse the word
                // and log an error.
                SetDefault(field->Of(object));
            } else {
                Store(field->Of(object), child, field->name);
            }
        }
        // Lists, dictionaries and custom objects take other branches of Fill and get no such call.
        if (auto* callback = object.As<IDeserializationCallback>()) callback->OnDeserialization();
    }

    const FieldInfo* GetFieldForKey(std::string_view key, const TypeInfo& type) {
        const auto [entry, isNew] = fieldCache.try_emplace(&type);
        auto& fields = entry->second;
        if (isNew) fields = JsonUtility::GetSerializableFields(type);

        // Own names are tried over all fields before any alias: the key "best" goes to a field
        // named best even if bestTime, listed earlier, has that alias.
        auto found = std::ranges::find_if(fields, [&](const FieldInfo* field) { return field->name == key; });
        if (found != fields.end()) return *found;
        found = std::ranges::find_if(fields, [&](const FieldInfo* field) {
            const auto* former = field->attributes.Find<FormerlySerializedAsAttribute>();
            return JsonUtility::KeyOf(*field) == key || (former && std::ranges::count(former->Names, key) > 0);
        });
        return found != fields.end() ? *found : nullptr;
    }

    std::map<const TypeInfo*, std::vector<const FieldInfo*>> fieldCache;
};

}  // namespace

Instance DeserializeFromPropertyTree(const TypeInfo* type, const PropertyTreePtr& tree) {
    if (tree && type) return Deserialization().Create(*type, tree);
    Exceptions::Throw(std::invalid_argument(tree ? "Type cannot be null when deserializing object (type)"
                                                 : "Property tree cannot be null (propertyTree)"));
    return {};
}

void DeserializeInto(Value target, const PropertyTreePtr& tree) {
    // If the policy lets a missing tree pass, the target keeps its old value.
    if (tree) {
        Deserialization().Replace(target, tree);
    } else {
        DeserializeFromPropertyTree(target.type, tree);  // Reports the missing tree.
    }
}

void SetSerializedValue(Value target, const std::string& text, std::string_view name, JsonObjectType kind) {
    const TypeInfo& type = *target.type;
    // A leaf keeps its kind when a patch changes its text.
    const bool isNull = kind == JsonObjectType::Null && text == "null";
    // A plain type tries the text whatever its kind, so a quoted "5" also fits an integer.
    if (JsonScalars::IsPlain(type)) {
        if (JsonScalars::TryParse(target, text)) return;
        Log::ErrorFormat("Can't parse and match type for field: {0} with value '{1}'", name, text);
        SetDefault(target);
    } else if (isNull || kind == JsonObjectType::Object || kind == JsonObjectType::Array) {
        SetDefault(target);
    } else if (type.kind == TypeKind::Optional) {
        // If the text does not convert, the optional ends up holding the inner default, such as 0,
        // and is not empty.
        SetSerializedValue(type.emplace(target.data), text, name, kind);
    } else if (type.kind == TypeKind::Shared && JsonScalars::IsPlain(type.element())) {
        // Only a plain element can be made from a scalar; a pointer to anything else falls through
        // to the exception below.
        const Instance held = type.element().Create();
        SetSerializedValue(held.View(), text, name, kind);
        type.share(target.data, held);
    } else if (auto* any = target.As<std::any>()) {
        *any = text;
    } else {
        throw std::invalid_argument(Format("The value '{0}' of '{1}' cannot be read as {2}", text, name, type));
    }
}

void SetDefault(Value target) {
    const TypeInfo& type = *target.type;
    // Clearing in place is preferred; otherwise a fresh default is moved over the old value. A
    // type that offers neither stays as it is.
    if (type.clear) {
        type.clear(target.data);
    } else if (type.create && type.move) {
        type.move(target.data, type.create().get());
    }
}

}  // namespace Nembril::JsonDeserializer
