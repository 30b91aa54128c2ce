#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/pools/ObjectPool.h"

namespace Nembril {

/// A pool of components that all sit on one scene object of its own.
template <std::derived_from<Component> T>
class ComponentObjectPool final : public BaseObjectPool<Ref<T>> {
public:
    Ref<SceneObject> RootObject() const { return root; }

private:
    Ref<T> CreateElement() override { return root->template Add<T>(); }
    void DestroyElement(const Ref<T>& component) override {
        if (component) component->DestroyComponent();
    }

    Ref<SceneObject> root = SceneObject::Create("ComponentObjectPoolRoot");
};

}  // namespace Nembril
