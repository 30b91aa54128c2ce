#pragma once

#include <deque>

#include "engine/rendering/Curve.h"
#include "engine/rendering/Renderer.h"

namespace Engine {

/// A ribbon along the way that its object has come. Width and colour run from the head to the tail.
class TrailRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    bool Emitting() const { return _emitting; }
    /// What has been laid down fades away as usual.
    void SetEmitting(bool emitting) { _emitting = emitting; }

    void Draw(DrawList& list) const override;

private:
    struct Point {
        Vec3 position;
        double time;
        bool startsRibbon;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    float _time = 0.3f;
    Curve<float> _width{{0.f, 0.2f}, {1.f, 0.f}};
    Gradient _color;
    bool _emitting = true;
    bool _wasEmitting = false;
    std::deque<Point> _points;
};

}  // namespace Engine
