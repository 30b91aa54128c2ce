#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// One sun, light from the sky and the ground, and a fog that fades into the background.
struct Light {
    /// The sun's height above the horizon and the heading in which it shines.
    Vec2 sunAngles{52.f, 50.f};
    Color sun = Color::FromHex(0x7a6a46);
    Color sky = Color::FromHex(0xa6b0d2);
    Color ground = Color::FromHex(0xaaa09e);
    Color background = Color::FromHex(0xa8dcf0);
    /// The distances from the camera at which the fog begins and at which it hides everything.
    Vec2 fog{45.f, 110.f};
    /// Shadows are drawn no further from the camera than this.
    float shadowDistance = 45.f;

    Vec3 TowardsSun() const { return FromEuler({sunAngles.x, sunAngles.y, 0.f}) * -Axis::Forward; }
};

/// Sets a theme's light while it is enabled. Of several, the one enabled last holds.
class Lighting final : public Component, public Light {
public:
    static void Describe(TypeBuilder<Lighting>& type);

    /// A fair day when there is no such component.
    static const Light& Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
