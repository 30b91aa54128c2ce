#pragma once

#include "foundation/utilities/TriggerArea.h"
#include "game/Game.h"

namespace Tarnwick {

/// The library's tag-filtered area, except that every exit of a tagged entity is told of, also that of one the area
/// never listed: an area that is empty says so again whenever such an entity goes.
template <class T>
class TriggerArea : public HarnodLib::TriggerArea<T> {
public:
    static void Describe(TypeBuilder<TriggerArea>& type) { type.Abstract().template Base<HarnodLib::TriggerArea<T>>(); }

private:
    void OnTriggerExit(Collider& other) override {
        T* entity = this->EntityOf(other.Object());
        if (!entity) return;
        this->Forget(*entity);
        this->Leave(*entity);
    }
};

}  // namespace Tarnwick
