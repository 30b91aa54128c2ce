/*
 * Holds the settings of the cross-promotion service: one section for each ad unit, the class name
 * of the waterfall source and the limit on downloads. The service reads the node when it starts
 * and falls back on a unit's default placement when a caller names none.
 */
#pragma once

#include "framework/config/ConfigNode.h"

namespace Nembril::CrossPromo {

// Three units use this struct under an alias. The aliases are one type to the compiler, so they
// cannot be overloaded or described apart.
struct AdUnitConfiguration {
    static void Describe(TypeBuilder<AdUnitConfiguration>& type);

    std::string defaultPlacementIdentifier = "default";
    int adsDownloadedInAdvance = 1;
};
using BannerAdUnitConfiguration = AdUnitConfiguration;
using InterstitialConfiguration = AdUnitConfiguration;
using RewardedConfiguration = AdUnitConfiguration;

enum class EmbeddedSquareBehaviourOnClick { DoNothing = 0, ShowNextVideo = 1, Hide = 2 };
void Describe(TypeBuilder<EmbeddedSquareBehaviourOnClick>& type);

struct EmbeddedSquareAdUnitConfiguration : AdUnitConfiguration {
    static void Describe(TypeBuilder<EmbeddedSquareAdUnitConfiguration>& type);

    // The field belongs to the base, which has already set it to 1, so it can only be assigned in
    // the body.
    EmbeddedSquareAdUnitConfiguration() { adsDownloadedInAdvance = 2; }

    EmbeddedSquareBehaviourOnClick behaviourOnClick = EmbeddedSquareBehaviourOnClick::ShowNextVideo;
};

struct CrossPromoConfigNode : ConfigNode {
    static constexpr std::string_view ConfigKey = "CrossPromo";
    static void Describe(TypeBuilder<CrossPromoConfigNode>& type);
    std::string_view Key() const override { return ConfigKey; }

    /// The full name of an `IWaterfallsSource` class.
    std::string waterfallsSource;
    EmbeddedSquareAdUnitConfiguration embeddedSquareConfiguration;
    BannerAdUnitConfiguration bannerConfiguration;
    InterstitialConfiguration interstitialConfiguration;
    RewardedConfiguration rewardedConfiguration;
    /// Not read on this platform.
    std::string iosSchemaTranslationUrl = "https://content.tarnwick.test/schemes.json";
    int maximumConcurrentDownloads = 3;
};

}  // namespace Nembril::CrossPromo
