/*
 * Indexes type descriptions for the whole process by C++ type, name and other names. Register
 * locks exclusively, while lookups share the lock. The maps keep pointers and views of names, so a
 * registered TypeInfo must outlive its entries, with its names unchanged.
 */
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "engine/types/TypeInfo.h"

namespace Engine::Types {
namespace {

struct Registry {
    static Registry& Get() {
        // Never deleted, so lookups still work while other static objects are being destroyed.
        static auto* const registry = new Registry;
        return *registry;
    }

    template <class Index, class Key>
    const TypeInfo* Find(const Index& index, const Key& key) {
        const std::shared_lock lock(mutex);
        const auto found = index.find(key);
        return found == index.end() ? nullptr : found->second;
    }

    std::shared_mutex mutex;
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::type_index, const TypeInfo*> byCppType;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::string_view, const TypeInfo*> byOtherName;
};

}  // namespace

void Register(const TypeInfo& type) {
    Registry& registry = Registry::Get();
    const std::scoped_lock lock(registry.mutex);
    // Registering a C++ type again changes nothing.
    if (!registry.byCppType.emplace(type.cppType, &type).second) return;
    registry.all.push_back(&type);
    registry.byName.emplace(type.name, &type);
    // Here the latest type wins, whereas a former name never displaces an entry that is already
    // there.
    registry.byOtherName[type.ShortName()] = &type;
    for (const std::string& formerName : type.formerNames) registry.byOtherName.emplace(formerName, &type);
}

const std::vector<const TypeInfo*>& All() {
    return Registry::Get().all;
}

const TypeInfo* Find(std::string_view name) {
    return Registry::Get().Find(Registry::Get().byName, name);
}

const TypeInfo* Find(std::type_index cppType) {
    return Registry::Get().Find(Registry::Get().byCppType, cppType);
}

const TypeInfo* FindForContent(std::string_view name) {
    const TypeInfo* type = Find(name);
    // A full name takes precedence over another type's short or former name.
    return type ? type : Registry::Get().Find(Registry::Get().byOtherName, name);
}

}  // namespace Engine::Types
