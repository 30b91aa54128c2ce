/*
 * Describes to the content system how ads are read, and works out where a layer stands at a given
 * time. The keys read by Pose::Describe are what PoseAt interpolates between, before it adds the
 * layer's own place, turn and sway.
 */
#include "tools/promo/art/PromoApp.h"

#include "engine/content/Content.h"

namespace PromoArt {

void Pose::Describe(TypeBuilder<Pose>& type) {
    type.ReadWith([](const ContentNode& node) {
        // These match the defaults of Pose, so [1, 20, 30] is a key at second 1 with scale 1, turn
        // 0 and alpha 1.
        std::array numbers{0.f, 0.f, 0.f, 1.f, 0.f, 1.f};
        const auto given = Content::Read<std::vector<float>>(node);
        // Checked before the copy, since the array has room for six numbers only.
        if (given.size() > numbers.size()) node.Fail("a key is [time, x, y, scale, turn, alpha]");
        std::ranges::copy(given, numbers.begin());
        return Pose{numbers[0], {numbers[1], numbers[2]}, numbers[3], numbers[4], numbers[5]};
    });
}

void AdLayer::Describe(TypeBuilder<AdLayer>& type) {
    type.Field("picture", &AdLayer::picture)
        .Field("over", &AdLayer::over)
        .Field("text", &AdLayer::text)
        .Field("size", &AdLayer::size)
        .Field("color", &AdLayer::color)
        .Field("outline", &AdLayer::outline)
        .Field("at", &AdLayer::at, Required{})
        .Field("turn", &AdLayer::turn)
        .Field("keys", &AdLayer::keys)
        .Field("linear", &AdLayer::linear)
        .Field("sway", &AdLayer::sway)
        .Field("period", &AdLayer::period)
        .Field("stagger", &AdLayer::stagger);
}

Pose AdLayer::PoseAt(float time, std::size_t copy) const {
    // Wraps around the clip: at 2.5 seconds, copy 2 with a stagger of 0.5 is at 0.5.
    time = std::fmod(time + stagger * static_cast<float>(copy), ClipSeconds);
    Pose pose;
    if (!keys.empty()) {
        // Needs the keys in ascending order of time. Before the first key and after the last,
        // `from` and `to` are the same key, and its pose holds.
        const auto next = std::ranges::upper_bound(keys, time, {}, &Pose::time);
        const Pose& from = next == keys.begin() ? *next : next[-1];
        const Pose& to = next == keys.end() ? from : *next;
        // The same key twice would divide zero by zero. Halfway measures are eased unless linear:
        // a quarter of the way becomes 0.156.
        float amount = &from == &to ? 0.f : (time - from.time) / (to.time - from.time);
        if (!linear) amount = glm::smoothstep(0.f, 1.f, amount);
        pose = {time, Lerp(from.offset, to.offset, amount), Lerp(from.scale, to.scale, amount),
                Lerp(from.turn, to.turn, amount), Lerp(from.alpha, to.alpha, amount)};
    }
    // Each copy runs 0.37 of a period ahead of the one before. The sway joins up where the clip
    // wraps if the period divides ClipSeconds, as 1.5 does.
    const Vec4 swing = sway * std::sin((time / period + 0.37f * static_cast<float>(copy)) * 2.f * Pi);
    // `copy` must be an index into `at`.
    pose.offset += at[copy] + Vec2(swing);
    pose.scale *= 1.f + swing.z;
    pose.turn += turn + swing.w;
    return pose;
}

void PromoApp::Describe(TypeBuilder<PromoApp>& type) {
    type.Field("id", &PromoApp::id, Required{})
        .Field("title", &PromoApp::title, Required{})
        .Field("slogan", &PromoApp::slogan, Required{})
        .Field("tracksImpressions", &PromoApp::tracksImpressions)
        .Field("hasWebsite", &PromoApp::hasWebsite)
        .Field("clip", &PromoApp::clip, Required{})
        .Field("banner", &PromoApp::banner, Required{});
}

}  // namespace PromoArt
