#pragma once

#include <vector>

#include "engine/runtime/Module.h"

namespace Engine {

/// The components of one type that are enabled, in the order of enabling. They enter and leave it themselves.
template <class T>
class EnabledList final : public Module {
public:
    static const std::vector<T*>& All() { return ModuleOf<EnabledList>()._all; }
    /// Null when there is none.
    static T* Last() { return All().empty() ? nullptr : All().back(); }

    static void Add(T* component) { ModuleOf<EnabledList>()._all.push_back(component); }
    static void Remove(T* component) { std::erase(ModuleOf<EnabledList>()._all, component); }

private:
    std::vector<T*> _all;
};

}  // namespace Engine
