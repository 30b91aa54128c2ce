#pragma once

#include "engine/cameras/Camera.h"
#include "engine/ui/layout/Canvas.h"
#include "game/Game.h"

namespace Tarnwick {

/// A screen marker for an object in the world. It can stay at the screen's edge and point at an object beyond it.
class UIAnchorImage final : public Component {
public:
    /// When the drawn part shows, by where the object is.
    enum class AutomaticVisibility {
        Always,
        InsideScreen,
        OutsideScreen,
        OutsideScreenBounded,  ///< Outside the screen, but within the bound limits.
    };

    static void Describe(TypeBuilder<UIAnchorImage>& type);

    void Init(SceneObject& target, Vec3 positionOffset, float sphereRadius);
    /// Keeps the drawn part hidden until it has been placed.
    void Init(SceneObject& target);
    void ChangeCamera(Camera& camera) { _camera = camera; }

    bool Visible() const { return Object().ActiveSelf(); }
    /// Whether it was last put inside the edge, away from where its object is seen.
    bool HeldAtEdge() const { return _heldAtEdge; }
    void SetVisible(bool visible) { Object().SetActive(visible); }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    bool IsShownAt(Vec2 point, const Box& inner) const;

    bool _clampInsideScreen = false;
    bool _rotates = false;
    float _angleOffsetRotation = 0.f;
    float _clampBorderOffset = 0.f;  ///< In canvas units, which are pixels on a screen of the reference size.
    AutomaticVisibility _automaticVisibility = AutomaticVisibility::Always;
    bool _maxDistRelativeToY = true;
    Vec2 _offScreenBoundLimits{1.f};
    Ref<Widget> _componentToDisableeWhenInvisible;
    Vec3 _posOffset{0.f, 1.f, 0.f};
    float _sphereRadius = 0.3f;
    Ref<SceneObject> _objectToFollow;
    Ref<Camera> _camera;
    Ref<Widget> _widget;
    Ref<Canvas> _canvas;
    bool _heldAtEdge = false;
};

void Describe(TypeBuilder<UIAnchorImage::AutomaticVisibility>& type);

}  // namespace Tarnwick
