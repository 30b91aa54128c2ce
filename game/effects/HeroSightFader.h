#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Fades the models in and under its object while its box (in its own space, and as tall as its tallest model) stands
/// between the camera and any part of the hero, from his feet to the top of his head, so that he never vanishes behind
/// a tall building, and brings them back once he comes out. Models that appear under it meanwhile, such as a new
/// storey, fade with the others. Over a pile, such as the bricks that he carries on his back, each model has the box
/// about its own object instead, turned as it is: a low pile that hides nothing stays as it is, and a tall one fades
/// whole once any of its pieces stands in the way.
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
    /// How tall the hero is: he is looked at from his feet up to there.
    float _heroHeight = 1.8f;
    bool _eachModel = false;
    float _opacity = 1.f;
};

}  // namespace Tarnwick
