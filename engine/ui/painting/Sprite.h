#pragma once

#include "engine/content/DataAsset.h"
#include "engine/ui/layout/WidgetSpace.h"

namespace Engine {

class Painter;

/// A picture that is made at whatever size it is shown. Content defines an `Icon` or a `ModelSprite`.
class Sprite : public DataAsset {
public:
    /// As large as fits the box without changing its shape.
    virtual void Draw(Painter& painter, const Box& box, Color color) const = 0;
};

}  // namespace Engine
