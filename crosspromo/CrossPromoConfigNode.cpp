/*
 * Ties the configuration's members and enumerators to the names under which the type system knows
 * them, by handing member pointers to a type builder. The banner, interstitial and rewarded
 * settings share one description, which that of the embedded square extends through its base.
 */
#include "crosspromo/CrossPromoConfigNode.h"

namespace Nembril::CrossPromo {

void AdUnitConfiguration::Describe(TypeBuilder<AdUnitConfiguration>& type) {
    type.Field("defaultPlacementIdentifier", &AdUnitConfiguration::defaultPlacementIdentifier)
        .Field("adsDownloadedInAdvance", &AdUnitConfiguration::adsDownloadedInAdvance);
}

void Describe(TypeBuilder<EmbeddedSquareBehaviourOnClick>& type) {
    using enum EmbeddedSquareBehaviourOnClick;
    // A new enumerator needs a name here and a case in `EmbeddedSquare::FollowClick`, which
    // reports a value it does not know as out of range.
    type.Enumerator("DoNothing", DoNothing).Enumerator("ShowNextVideo", ShowNextVideo).Enumerator("Hide", Hide);
}

void EmbeddedSquareAdUnitConfiguration::Describe(TypeBuilder<EmbeddedSquareAdUnitConfiguration>& type) {
    // Naming the base brings in its two fields, so they must not be listed again here.
    type.Base<AdUnitConfiguration>().Field("behaviourOnClick", &EmbeddedSquareAdUnitConfiguration::behaviourOnClick);
}

void CrossPromoConfigNode::Describe(TypeBuilder<CrossPromoConfigNode>& type) {
    type.Field("waterfallsSource", &CrossPromoConfigNode::waterfallsSource)
        .Field("embeddedSquareConfiguration", &CrossPromoConfigNode::embeddedSquareConfiguration)
        .Field("bannerConfiguration", &CrossPromoConfigNode::bannerConfiguration)
        .Field("interstitialConfiguration", &CrossPromoConfigNode::interstitialConfiguration)
        .Field("rewardedConfiguration", &CrossPromoConfigNode::rewardedConfiguration)
        .Field("iosSchemaTranslationUrl", &CrossPromoConfigNode::iosSchemaTranslationUrl)
        .Field("maximumConcurrentDownloads", &CrossPromoConfigNode::maximumConcurrentDownloads);
}

}  // namespace Nembril::CrossPromo
