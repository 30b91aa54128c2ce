#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class DrawList;

/// A component that is seen in the world while it is enabled.
class Renderer : public Component {
public:
    /// Those that are enabled now, in no particular order.
    static const std::vector<Renderer*>& All();

    virtual void Draw(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _slot = 0;
};

}  // namespace Engine
