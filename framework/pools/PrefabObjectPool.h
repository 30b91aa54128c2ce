#pragma once

#include "engine/content/ContentNode.h"
#include "engine/content/Template.h"
#include "framework/pools/ObjectPool.h"
#include "framework/text/Format.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril {

/// A pool of copies of a template, handed out as their root objects or as the `T` on those. It activates and
/// deactivates nothing; that is for the callbacks. A template that does not fit is reported through
/// `Exceptions::Throw`.
template <class T = SceneObject>
class PrefabObjectPool final : public BaseObjectPool<Ref<T>> {
public:
    struct Options {
        Ref<SceneObject> parent;
        /// Gives each copy the template's scale as its local one, instead of keeping its size in the world.
        bool applyScale = false;
        std::function<void(T&)> objectCreated;
        std::function<void(T&)> willDestroyObject;
        std::function<void(T&)> objectTaken;
        std::function<void(T&)> objectReturned;
    };

    explicit PrefabObjectPool(Template<T> prefab, Options options = {}) : prefab(prefab), options(std::move(options)) {
        if (prefab) {
            Validate();
        } else {
            Refuse("PrefabObjectPool requires prefab that is not a null reference.");
        }
    }

    explicit PrefabObjectPool(std::string_view templateName, Options options = {}) : options(std::move(options)) {
        try {
            prefab = Template<T>(templateName);
        } catch (const ContentError&) {
            Refuse(Format("Resource Load Exception. The resource under {0} can't be found!", templateName));
            return;
        }
        Validate();
    }

private:
    static void Refuse(const std::string& complaint) { Exceptions::Throw(std::invalid_argument(complaint)); }

    static SceneObject& ObjectOf(T& element) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return element;
        } else {
            return element.Object();
        }
    }

    static void Call(const std::function<void(T&)>& callback, const Ref<T>& element) {
        if (callback && element) callback(*element);
    }

    void Validate() const {
        if constexpr (!std::is_same_v<T, SceneObject>) {
            try {
                prefab.Prototype();
            } catch (const std::exception&) {
                Refuse(Format("PrefabObjectPool<{0}> requires component of {0} type attached to prefab. Validate ",
                              TypeOf<T>().ShortName()));
            }
        }
    }

    Ref<T> CreateElement() override {
        T& element = prefab.Instantiate(Vec3(0.f));
        SceneObject& object = ObjectOf(element);
        const Vec3 templateScale = object.LocalScale();
        if (options.parent) object.SetParent(options.parent.Get());
        if (options.applyScale) object.SetLocalScale(templateScale);
        Call(options.objectCreated, element);
        return element;
    }
    void DestroyElement(const Ref<T>& element) override {
        Call(options.willDestroyObject, element);
        if (element) ObjectOf(*element).Destroy();
    }
    void OnObjectTaken(const Ref<T>& element) override { Call(options.objectTaken, element); }
    void OnObjectReturned(const Ref<T>& element) override { Call(options.objectReturned, element); }

    Template<T> prefab;
    Options options;
};

}  // namespace Nembril
