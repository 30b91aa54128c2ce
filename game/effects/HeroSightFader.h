#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Fades the models in and under its object while its box (in its own space) is drawn over the hero: where the box
/// lies on the screen meets his figure or his bar, and it stands nearer the camera than he does. So he never vanishes
/// behind a tall building, and the models come back once he comes out. Models that appear under it meanwhile, such as
/// a new storey, fade with the others. Over a pile, such as the bricks that he carries on his back, each model has the
/// box about its own object instead, turned as it is: a low pile that hides nothing stays as it is, and a tall one
/// fades whole once any of its pieces stands in the way, whichever way he walks.
class HeroSightFader final : public Component {
public:
    static void Describe(TypeBuilder<HeroSightFader>& type);

    /// From 1, fully drawn, to `fadedAlpha`.
    float Opacity() const { return _opacity; }

private:
    void OnLateUpdate() override;
    bool HidesHero();

    Vec3 _center{0.f};
    Vec3 _size{1.f};
    float _fadedAlpha = 0.35f;
    /// Seconds from one end to the other.
    float _fadeTime = 0.2f;
    /// In metres, how wide and how tall the hero's figure is.
    Vec2 _heroSize{0.8f, 1.8f};
    bool _eachModel = false;
    float _opacity = 1.f;
};

}  // namespace Tarnwick
