/*
 * Maps linear progress to eased progress and registers the curves by name. Every curve runs from 0
 * to 1, but InBack and OutBack leave that range on the way. Most Out curves are their In curve
 * turned around, 1 - In(1 - t).
 */
#include "engine/tweens/Ease.h"

namespace Engine {
namespace {

float InBack(float t) {
    constexpr float overshoot = 1.70158f;
    // Negative until t is about 0.63, with its lowest point near -0.1 at 0.42.
    return t * t * ((overshoot + 1.f) * t - overshoot);
}

/// A ball that is dropped and bounces three times, each time a quarter as high.
float OutBounce(float t) {
    // The fall lasts 1 unit and the bounces 1, 0.5 and 0.25, which makes 2.75.
    const float time = t * 2.75f;
    if (time < 1.f) return time * time;
    // The floor is at 1. Each height is the square of half the bounce's length, so neighbouring
    // arcs meet there: at time 2, 0.25 + 1 - 0.25 = 1.
    const auto arc = [time](float peak, float height) { return (time - peak) * (time - peak) + 1.f - height; };
    if (time < 2.f) return arc(1.5f, 1.f / 4.f);
    return time < 2.5f ? arc(2.25f, 1.f / 16.f) : arc(2.625f, 1.f / 64.f);
}

}  // namespace

void Describe(TypeBuilder<Ease>& type) {
    type.Enumerator("Linear", Ease::Linear)
        .Enumerator("InQuad", Ease::InQuad)
        .Enumerator("OutQuad", Ease::OutQuad)
        .Enumerator("InOutQuad", Ease::InOutQuad)
        .Enumerator("OutCubic", Ease::OutCubic)
        .Enumerator("InOutSine", Ease::InOutSine)
        .Enumerator("InBack", Ease::InBack)
        .Enumerator("OutBack", Ease::OutBack)
        .Enumerator("InBounce", Ease::InBounce)
        .Enumerator("OutBounce", Ease::OutBounce);
}

float Evaluate(Ease ease, float progress) {
    const float t = Clamp01(progress);
    // Keeps both ends exact, whatever the rounding in the formulas.
    if (t == 0.f || t == 1.f) return t;
    const float rest = 1.f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.f - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * rest * rest;
        case Ease::OutCubic: return 1.f - rest * rest * rest;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(Pi * t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1.f - InBack(rest);
        case Ease::InBounce: return 1.f - OutBounce(rest);
        case Ease::OutBounce: return OutBounce(t);
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace Engine
