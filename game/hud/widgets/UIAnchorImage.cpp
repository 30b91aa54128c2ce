/*
 * Each late update projects the followed object to a screen point, decides from that point whether
 * the drawn part shows, and then places the widget there or at the nearest point of the inset play
 * area. `Init` supplies the target and `OnStart` finds the camera, widget and canvas; until
 * target, camera and canvas are all present, nothing is placed. The result of the clamp is
 * remembered in `_heldAtEdge`, which `WorldSignSpacer` reads later in the same frame.
 */
#include "game/hud/widgets/UIAnchorImage.h"

#include "game/hud/widgets/PlayArea.h"
#include "game/math/CommonMath.h"

namespace Tarnwick {

void Describe(TypeBuilder<UIAnchorImage::AutomaticVisibility>& type) {
    using enum UIAnchorImage::AutomaticVisibility;
    type.Enumerator("Always", Always)
        .Enumerator("InsideScreen", InsideScreen)
        .Enumerator("OutsideScreen", OutsideScreen)
        .Enumerator("OutsideScreenBounded", OutsideScreenBounded);
}

void UIAnchorImage::Describe(TypeBuilder<UIAnchorImage>& type) {
    type.CallbackOrder(1000)  // After the camera has moved.
        .Field("clampInsideScreen", &UIAnchorImage::_clampInsideScreen)
        .Field("rotates", &UIAnchorImage::_rotates)
        .Field("angleOffsetRotation", &UIAnchorImage::_angleOffsetRotation)
        .Field("clampBorderOffset", &UIAnchorImage::_clampBorderOffset)
        .Field("automaticVisibility", &UIAnchorImage::_automaticVisibility)
        .Field("maxDistRelativeToY", &UIAnchorImage::_maxDistRelativeToY)
        .Field("offScreenBoundLimits", &UIAnchorImage::_offScreenBoundLimits)
        .Field("componentToDisableeWhenInvisible", &UIAnchorImage::_componentToDisableeWhenInvisible)
        .Field("posOffset", &UIAnchorImage::_posOffset)
        .Field("sphereRadius", &UIAnchorImage::_sphereRadius);
}

void UIAnchorImage::Init(SceneObject& target, Vec3 positionOffset, float sphereRadius) {
    _objectToFollow = target;
    _posOffset = positionOffset;
    _sphereRadius = sphereRadius;
}

void UIAnchorImage::Init(SceneObject& target) {
    _objectToFollow = target;
    // `OnLateUpdate` switches it on again, if the visibility mode allows, once it has a point to
    // place it at.
    if (_componentToDisableeWhenInvisible) _componentToDisableeWhenInvisible->SetEnabled(false);
}

void UIAnchorImage::OnStart() {
    // A camera given through `ChangeCamera` before the start is kept.
    if (!_camera) _camera = Camera::Main();
    _widget = Object().Get<Widget>();
    _canvas = Object().FindInParents<Canvas>();
}

void UIAnchorImage::OnLateUpdate() {
    if (!_objectToFollow || !_camera || !_canvas) return;
    // The radius is added along the camera's own up axis, so the marker is raised on the screen
    // however the camera is tilted.
    const Vec3 seen =
        _camera->WorldToScreenPoint(_objectToFollow->Position() + _posOffset + _camera->Object().Up() * _sphereRadius);
    const Vec2 point = seen.z < 0.f ? -Vec2(seen) : Vec2(seen);
    // The bars over the top and bottom of the screen hide what lies under them, so a marker kept at the edge of the
    // whole screen could sit under the banner; it keeps to the part where play is seen instead.
    const Box inner = PlayArea::OnScreen().Inset(_clampBorderOffset * _canvas->PixelsPerUnit());
    // Judged by the unclamped point, since after clamping every point would count as inside.
    if (_componentToDisableeWhenInvisible) _componentToDisableeWhenInvisible->SetEnabled(IsShownAt(point, inner));

    const Vec2 shown = _clampInsideScreen ? glm::clamp(point, inner.min, inner.max) : point;
    _heldAtEdge = shown != point;
    if (_clampInsideScreen && _rotates) {
        // Measured from the held place to the true one. When the two are the same point there is
        // no direction between them, and what remains is whatever `PointDirection` gives for that,
        // plus the offset.
        const float angle = Math::CommonMath::PointDirection(shown.x, shown.y, point.x, point.y) + _angleOffsetRotation;
        Object().SetLocalEulerAngles({0.f, 0.f, angle});
    }
    _widget->SetScreenPosition(shown);
}

bool UIAnchorImage::IsShownAt(Vec2 point, const Box& inner) const {
    if (_automaticVisibility == AutomaticVisibility::Always) return true;
    // Inside the area both outside modes hide the drawn part; beyond it, `InsideScreen` falls to
    // the next test and gives false.
    if (inner.Contains(point)) return _automaticVisibility == AutomaticVisibility::InsideScreen;
    if (_automaticVisibility != AutomaticVisibility::OutsideScreenBounded) {
        return _automaticVisibility == AutomaticVisibility::OutsideScreen;
    }
    // From the screen as it is now, since a window can be resized.
    const glm::ivec2 screen(_camera->PixelWidth(), _camera->PixelHeight());
    // One side of the screen scales both axes: on a 1080 by 1920 screen, limits of (1, 0.5) become
    // (1920, 960) by height, or (1080, 540) by width.
    return Box::Around(screen / 2, _offScreenBoundLimits * float(_maxDistRelativeToY ? screen.y : screen.x))
        .Contains(point);
}

}  // namespace Tarnwick
