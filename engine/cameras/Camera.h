#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

enum class AntialiasingMode { None, FastApproximate, Multisample };

void Describe(TypeBuilder<AntialiasingMode>& type);

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// Looks along its object's forward axis and fills the screen.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The camera that is drawn: the one enabled last, or null.
    static Camera* Main();

    /// From the bottom of the screen to its top, in degrees. A screen narrower than 9:16 sees more above and below
    /// instead of less at the sides.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Half the width and height of what a camera of that field of view sees at a distance of 1, on the screen as it is
    /// now.
    static Vec2 HalfView(float fieldOfView);
    AntialiasingMode Antialiasing() const { return _antialiasing; }
    void SetAntialiasing(AntialiasingMode mode) { _antialiasing = mode; }

    int PixelWidth() const;
    int PixelHeight() const;
    /// Screen pixels in x and y; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 HalfView() const { return HalfView(_fieldOfView); }

    float _fieldOfView = 50.f;
    float _near = 0.5f;
    float _far = 150.f;
    AntialiasingMode _antialiasing = AntialiasingMode::Multisample;
};

}  // namespace Engine
