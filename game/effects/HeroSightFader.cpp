#include "game/effects/HeroSightFader.h"

#include "engine/cameras/Camera.h"
#include "engine/core/Time.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/layout/Canvas.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {
namespace {

/// Where the hero must be seen, in pixels: his figure from his chest to the top of his head, since a pile that only
/// hides his legs as he walks away hides nothing, and each of his own signs, such as his bar.
std::vector<Box> SeenOfHero(const Camera& camera, SceneObject& hero, Vec2 size) {
    std::vector<Box> seen;
    const Vec3 feet = hero.Position();
    const Vec3 chest = camera.WorldToScreenPoint(feet + Vec3(0.f, size.y * 2.f / 3.f, 0.f));
    const Vec3 head = camera.WorldToScreenPoint(feet + Vec3(0.f, size.y, 0.f));
    const Vec3 side = camera.WorldToScreenPoint(feet + camera.Object().Right() * (size.x / 2.f));
    if (chest.z <= 0.f || head.z <= 0.f) return seen;
    const Vec2 halfWidth(std::abs(side.x - camera.WorldToScreenPoint(feet).x), 0.f);
    seen.push_back({glm::min(Vec2(chest), Vec2(head)) - halfWidth, glm::max(Vec2(chest), Vec2(head)) + halfWidth});
    for (const WorldCanvas* sign : hero.FindAllInChildren<WorldCanvas>()) {
        for (const SceneObject* part : sign->Object().Children()) {
            const auto space = part->ActiveSelf() ? Widget::SpaceOf(*part) : std::nullopt;
            if (space && space->size.x > 0.f && space->size.y > 0.f) seen.push_back(space->ScreenBox());
        }
    }
    return seen;
}

/// Where the box of that centre and size in the object's space is drawn, in pixels; none when some of it is behind the
/// camera.
std::optional<Box> ScreenBoxOf(const Camera& camera, const SceneObject& object, Vec3 center, Vec3 size) {
    std::optional<Box> drawn;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 toward(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        const Vec3 point = camera.WorldToScreenPoint(object.TransformPoint(center + toward * size));
        if (point.z <= 0.f) return std::nullopt;  // Behind the camera, it is not drawn over anything ahead.
        const Vec2 pixel(point);
        drawn = drawn ? Box{glm::min(drawn->min, pixel), glm::max(drawn->max, pixel)} : Box{pixel, pixel};
    }
    return drawn;
}

}  // namespace

void HeroSightFader::Describe(TypeBuilder<HeroSightFader>& type) {
    type.CallbackOrder(900)  // After the camera has moved.
        .Field("center", &HeroSightFader::_center)
        .Field("size", &HeroSightFader::_size)
        .Field("fadedAlpha", &HeroSightFader::_fadedAlpha)
        .Field("fadeTime", &HeroSightFader::_fadeTime)
        .Field("heroSize", &HeroSightFader::_heroSize)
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
    SceneObject& hero = game->Player().Object();
    const std::vector<Box> seen = SeenOfHero(*camera, hero, _heroSize);
    if (seen.empty()) return false;
    const Vec3 feet = hero.Position();
    const auto hides = [&](const SceneObject& box) {
        // Nearer the camera than the hero is at the same height, so drawn over him where the two meet.
        const Vec3 middle = box.TransformPoint(_center);
        if (camera->WorldToScreenPoint(middle).z >= camera->WorldToScreenPoint({feet.x, middle.y, feet.z}).z) {
            return false;
        }
        const std::optional<Box> drawn = ScreenBoxOf(*camera, box, _center, _size);
        return drawn &&
               std::ranges::any_of(seen, [&](const Box& part) { return !drawn->Intersection(part).IsEmpty(); });
    };
    if (!_eachModel) return hides(Object());
    return std::ranges::any_of(Object().FindAllInChildren<MeshRenderer>(),
                               [&](const MeshRenderer* model) { return hides(model->Object()); });
}

}  // namespace Tarnwick
