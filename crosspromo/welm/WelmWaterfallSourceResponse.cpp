/*
 * Turns the text of the server's queue answer into waterfall entries and gives them to the ad
 * controllers. ProcessResponse looks at the answer as a whole, then calls HandOver for the kinds
 * of ad that the configuration queries. HandOver builds the entries of one kind, and the overload
 * of FilesOf that fits the element's assets picks the page and the creative. The configuration and
 * the queried app id have to be set before an answer is processed.
 */
#include "crosspromo/controllers/BannerController.h"
#include "crosspromo/welm/WelmWaterfallSource.h"
#include "framework/json/Json.h"

namespace Nembril::CrossPromo::Welm {
namespace {

constexpr float WidestPhoneBanner = 700.f;

struct AdFiles {
    std::string hostPage;
    std::string creative;
};

// A width above 700 takes the large file: 728 gives ipadBannerUrl, while 320 and exactly 700 give
// standardBannerUrl. The page around it comes from the configuration, not from the answer.
AdFiles FilesOf(const BannerAssetCollection& assets, const WelmConfigNode& config) {
    const bool isLarge = BannerController::GetSupportedBannerSize().x > WidestPhoneBanner;
    return {config.bannerHtmlContainer, isLarge ? assets.ipadBannerUrl : assets.standardBannerUrl};
}

AdFiles FilesOf(const InterstitialAssetCollection& assets, const WelmConfigNode&) {
    return {assets.htmlUrl, assets.videoUrl};
}

// There is no page for this kind, so hostPage stays empty and the entry's hostAssetUrl with it.
AdFiles FilesOf(const EmbeddedSquareAssetCollection& assets, const WelmConfigNode&) {
    return {.creative = assets.videoUrl};
}

}  // namespace

void WelmWaterfallSource::ProcessResponse(const std::string& text) {
    if (Trim(text).empty() || Trim(text) == "null") {
        return Log::Warning("[welm] Queue response was successful, but the response body is null!");
    }
    const auto response = Json::DeserializeFromString<QueueResponse>(text);
    if (response.appId != appId) {
        Log::WarningFormat("[welm] Queue response has a different app id than queried!. Queried: `{0}` Got: `{1}`",
                           appId, response.appId);
    }
    if (!response.queueAdUnits) throw std::invalid_argument("The response has no \"ad_units\".");

    const QueueAdUnits& units = *response.queueAdUnits;
    // The kinds are handed over one after another, so an exception in a later list leaves the
    // earlier controllers with their new data.
    if (configNode->queryForBanners) HandOver(AdUnit::Banner, "banners", units.banners);
    if (configNode->queryForEmbeddedSquare) HandOver(AdUnit::EmbeddedSquare, "embedded squares", units.embeddedSquares);
    if (configNode->queryForInterstitials) HandOver(AdUnit::Interstitial, "interstitials", units.interstitials);
    if (configNode->queryForRewarded) HandOver(AdUnit::Rewarded, "rewarded", units.rewarded);
}

template <class Element>
void WelmWaterfallSource::HandOver(AdUnit adUnit, std::string_view listName, const std::vector<Element>& elements) {
    if (elements.empty()) {
        return Log::WarningFormat("[welm] Response for {0} was successful, but the queue is empty!", listName);
    }
    IAdUnitController* controller = GetAdController ? GetAdController(adUnit) : nullptr;
    if (!controller) return Log::Error("[welm] Could not communicate with Ad Controller to set waterfalls data");

    // Filled completely before the controller sees it: one element without assets throws, and the
    // controller gets nothing of this list.
    std::vector<WaterfallEntry> entries;
    for (const Element& element : elements) {
        if (!element.assets) throw std::invalid_argument(Format("One of the {0} has no \"assets\".", listName));
        const AdFiles files = FilesOf(*element.assets, *configNode);
        // The creative's address serves twice, as the content asset and as the creationId.
        entries.push_back({.internalId = element.appId,
                           .targetPlacement = "default",
                           .hostAssetUrl = files.hostPage,
                           .contentAssetsUrl = {{WaterfallEntry::CreativeKey, files.creative}},
                           .impressionUrl = element.impressionUrl,
                           .clickUrl = element.clickUrl,
                           .displayName = element.appName,
                           .creationId = files.creative,
                           .mediaType = element.mediaType,
                           .appStoreProductPageId = element.appStoreProductPageId,
                           .alternativeClickUrl = element.alternativeClickUrl});
    }
    controller->SetWaterfallsData(entries);
}

}  // namespace Nembril::CrossPromo::Welm
