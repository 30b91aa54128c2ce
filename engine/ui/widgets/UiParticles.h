#pragma once

#include "engine/ui/painting/Sprite.h"
#include "engine/ui/widgets/Graphic.h"

namespace Engine {

/// A particle effect on a canvas: sprites that fly from anywhere in the widget, in one burst or endlessly. Where each
/// is follows from the game time since `Play`, so the effect costs nothing unless it is drawn.
class UiParticles final : public Graphic {
public:
    static void Describe(TypeBuilder<UiParticles>& type);

    void Play();
    void Stop() { _startTime.reset(); }
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void Paint(Painter& painter) const override;

    Ref<Sprite> _sprite;
    std::vector<Color> _colors{Color()};
    int _count = 20;
    float _lifetime = 1.f;
    Vec2 _speed{100.f, 300.f};  ///< The least and the most, in canvas units a second.
    float _gravity = 0.f;
    float _spin = 0.f;  ///< At most, in degrees a second.
    float _particleSize = 24.f;
    bool _loop = false;
    bool _playOnEnable = true;
    bool _destroyWhenDone = false;
    std::optional<double> _startTime;
};

}  // namespace Engine
