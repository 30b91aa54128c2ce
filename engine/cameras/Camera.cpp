/*
 * Converts between the world and the screen for a perspective view. The projection, screen points
 * and rays all take their extent from HalfView, so they agree on what is visible at the current
 * screen size. Enabled cameras stand in a shared list, whose last one is the main camera.
 */
#include "engine/cameras/Camera.h"

#include "engine/scene/EnabledList.h"
#include "engine/window/Screen.h"

namespace Engine {
namespace {

constexpr float NarrowestAspect = 9.f / 16.f;

}  // namespace

void Describe(TypeBuilder<AntialiasingMode>& type) {
    using enum AntialiasingMode;
    type.Enumerator("None", None).Enumerator("FastApproximate", FastApproximate).Enumerator("Multisample", Multisample);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::_fieldOfView)
        .Field("near", &Camera::_near)
        .Field("far", &Camera::_far)
        .Field("antialiasing", &Camera::_antialiasing)
        .Check([](const Camera& camera) { return camera._near > 0.f && camera._near < camera._far; },
               "near must lie between 0 and far");
}

Camera* Camera::Main() {
    return EnabledList<Camera>::Last();
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(this);
}

void Camera::OnDisable() {
    EnabledList<Camera>::Remove(this);
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

Vec2 Camera::HalfView(float fieldOfView) {
    const float aspect = Screen::Size().x / Screen::Size().y;
    // Below 9:16 the height grows so that the width stays what it is at 9:16: an aspect of 0.45
    // gives a factor of 0.5625 / 0.45 = 1.25.
    const float height = std::tan(glm::radians(fieldOfView) / 2.f) * std::max(NarrowestAspect / aspect, 1.f);
    return {height * aspect, height};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(Object().Rotation()) * (world - Object().Position());
    // Keeps the divisor off zero for points level with the camera, and its sign for those behind
    // it; the z returned is the unclamped one.
    const float depth = std::copysign(std::max(std::abs(local.z), 1e-4f), local.z);
    return {(Vec2(local) / (HalfView() * depth) + 1.f) * Screen::Size() / 2.f, local.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Maps the screen to -1 to 1 at a depth of 1, so that `_near` times the result lies on the
    // near plane; normalising first would break that.
    const Vec3 through = Object().Rotation() * Vec3((screen / Screen::Size() * 2.f - 1.f) * HalfView(), 1.f);
    return {Object().Position() + through * _near, glm::normalize(through)};
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView();
    return glm::perspective(2.f * std::atan(half.y), half.x / half.y, _near, _far);
}

}  // namespace Engine
