#pragma once

#include "engine/ui/painting/Icon.h"

namespace PromoArt {

using namespace Engine;

/// Every clip lasts this long.
inline constexpr float ClipSeconds = 3.f;

/// How a layer stands at one time, relative to its place. Content writes it as a list, and may leave off the end.
struct Pose {
    static void Describe(TypeBuilder<Pose>& type);

    float time = 0.f;
    Vec2 offset{0.f};
    float scale = 1.f;
    /// In degrees, clockwise.
    float turn = 0.f;
    float alpha = 1.f;
};

/// A picture or a line of text in an ad, and how it moves. The head of ads.yaml explains the fields.
struct AdLayer {
    static void Describe(TypeBuilder<AdLayer>& type);

    bool Moves() const { return keys.size() > 1 || sway != Vec4(0.f); }
    Pose PoseAt(float time, std::size_t copy) const;

    Ref<Icon> picture;
    Ref<Icon> over;
    std::string text;
    float size = 1.f;
    Color color;
    Color outline{0.f, 0.f, 0.f, 0.f};
    std::vector<Vec2> at;
    float turn = 0.f;
    std::vector<Pose> keys;
    bool linear = false;
    Vec4 sway{0.f};
    float period = 1.f;
    float stagger = 0.f;
};

/// A made-up app and its ads.
struct PromoApp final : DataAsset {
    static void Describe(TypeBuilder<PromoApp>& type);

    std::string id;
    std::string title;
    std::string slogan;
    /// Whether displays are reported to an address of the ad's own, and not as events.
    bool tracksImpressions = false;
    /// Whether a click opens the app's own page, and not the store.
    bool hasWebsite = false;
    std::vector<AdLayer> clip;
    std::vector<AdLayer> banner;
};

}  // namespace PromoArt
