#include "game/effects/HeroSightFader.h"

#include "engine/cameras/Camera.h"
#include "engine/core/Time.h"
#include "engine/rendering/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {
namespace {

/// Whether the segment from a to b passes through the box of that half size about the origin.
bool SegmentCrossesBox(Vec3 a, Vec3 b, Vec3 half) {
    float enter = 0.f;
    float leave = 1.f;
    const Vec3 along = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-6f) {
            if (std::abs(a[axis]) > half[axis]) return false;
            continue;
        }
        float near = (-half[axis] - a[axis]) / along[axis];
        float far = (half[axis] - a[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// The points of the hero that must stay in sight, from his waist to the top of his head: a pile that only hides his
/// heels as he walks away hides nothing.
constexpr std::array<float, 3> HeroHeights{0.5f, 0.75f, 1.f};

}  // namespace

void HeroSightFader::Describe(TypeBuilder<HeroSightFader>& type) {
    type.CallbackOrder(900)  // After the camera has moved.
        .Field("center", &HeroSightFader::_center)
        .Field("size", &HeroSightFader::_size)
        .Field("fadedAlpha", &HeroSightFader::_fadedAlpha)
        .Field("fadeTime", &HeroSightFader::_fadeTime)
        .Field("heroHeight", &HeroSightFader::_heroHeight)
        .Field("eachModel", &HeroSightFader::_eachModel);
}

void HeroSightFader::OnLateUpdate() {
    const float target = HidesHero() ? _fadedAlpha : 1.f;
    const float was = _opacity;
    const float step = _fadeTime > 0.f ? (1.f - _fadedAlpha) * Time::Delta() / _fadeTime : 1.f;
    _opacity = target < _opacity ? std::max(_opacity - step, target) : std::min(_opacity + step, target);
    if (_opacity == 1.f && was == 1.f) return;  // Faded, it keeps a new storey faded too.
    for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>()) {
        renderer->SetColor(renderer->GetColor().WithAlpha(_opacity));
    }
}

bool HeroSightFader::HidesHero() {
    const Camera* camera = Camera::Main();
    const auto game = GameManager::Instance();
    if (!camera || !game) return false;
    const Vec3 feet = game->Player().Object().Position();
    const auto crosses = [&](const SceneObject& box) {
        const Vec3 eye = box.InverseTransformPoint(camera->Object().Position()) - _center;
        return std::ranges::any_of(HeroHeights, [&](float height) {
            const Vec3 seen = box.InverseTransformPoint(feet + Vec3(0.f, height * _heroHeight, 0.f)) - _center;
            return SegmentCrossesBox(eye, seen, _size / 2.f);
        });
    };
    if (!_eachModel) return crosses(Object());
    return std::ranges::any_of(Object().FindAllInChildren<MeshRenderer>(),
                               [&](const MeshRenderer* model) { return crosses(model->Object()); });
}

}  // namespace Tarnwick
