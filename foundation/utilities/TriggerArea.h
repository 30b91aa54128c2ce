#pragma once

#include "engine/physics/Collider.h"
#include "foundation/utilities/SpatialQuery.h"

namespace HarnodLib {

/// Lists, in order of entry, the `T`s whose colliders bear a certain tag and are inside this object's trigger.
template <class T>
class TriggerArea : public Component {
public:
    static void Describe(TypeBuilder<TriggerArea>& type) {
        type.Abstract()
            .Field("searchedTag", &TriggerArea::_searchedTag)
            .Field("searchInParent", &TriggerArea::_searchInParent);
    }

    const std::vector<Ref<T>>& EntitiesInArea() const { return _entitiesInArea; }
    bool IsEmpty() const { return _entitiesInArea.empty(); }
    Ref<T> GetNearestToCenter() const { return SpatialQuery::FindNearest(_entitiesInArea, Object().Position()); }

    /// As if the entity had left; needed for one that is destroyed, which reports no exit.
    void ForceRemove(T& entity) {
        if (Forget(entity)) Leave(entity);
    }

    Event<T&> FirstEntityEntered;
    Event<T&> EntityEntered;
    Event<T&> EntityLeft;
    Event<> AreaIsEmpty;

protected:
    /// The `T` that counts for the object, or null.
    T* EntityOf(const SceneObject& object) const {
        if (!object.HasTag(_searchedTag)) return nullptr;
        return _searchInParent ? object.FindInParents<T>() : object.Find<T>();
    }
    /// Takes the entity off the list; false when it was not on it.
    bool Forget(T& entity) {
        const auto listed = std::ranges::find(_entitiesInArea, Ref<T>(entity));
        if (listed == _entitiesInArea.end()) return false;
        _entitiesInArea.erase(listed);
        return true;
    }
    /// Tells of an entity that has gone.
    void Leave(T& entity) {
        OnExited(entity);
        if (IsEmpty()) AreaIsEmpty.Raise();
        EntityLeft.Raise(entity);
    }

private:
    virtual void OnEntered(T& /*entity*/) {}
    virtual void OnExited(T& /*entity*/) {}

    void OnTriggerEnter(Collider& other) override {
        T* entity = EntityOf(other.Object());
        if (!entity) return;
        _entitiesInArea.emplace_back(entity);
        OnEntered(*entity);
        if (_entitiesInArea.size() == 1) FirstEntityEntered.Raise(*entity);
        EntityEntered.Raise(*entity);
    }

    void OnTriggerExit(Collider& other) override {
        if (T* entity = EntityOf(other.Object())) ForceRemove(*entity);
    }

    std::string _searchedTag;
    bool _searchInParent = false;
    std::vector<Ref<T>> _entitiesInArea;
};

}  // namespace HarnodLib
