/*
 * Describes both sides of the ad queue exchange as plain records, each with a table that ties its
 * members to JSON names. WelmWaterfallSource fills the request, listing the placements it wants,
 * and the answer holds one list of ads for each kind of placement. The ads share one template and
 * differ only in their collection of assets. Member names and JSON names often differ, so the
 * tables are the place to look when following a value to or from the server.
 */
#pragma once

#include "framework/json/JsonAttributes.h"

/// What "api/queue" is sent and what it answers.
namespace Nembril::CrossPromo::Welm {

struct QueuePayload {
    static void Describe(TypeBuilder<QueuePayload>& type) {
        using As = SerializeToJsonAsAttribute;
        // The first two have no JSON name of their own here, while the event payload sends the
        // same values as "tracking_idfa" and "tracking_idfv".
        type.Field("idfa", &QueuePayload::idfa)
            .Field("idfv", &QueuePayload::idfv)
            .Field("appId", &QueuePayload::appId, As{"app_id"})
            .Field("regionCode", &QueuePayload::regionCode, As{"device_region"})
            .Field("deviceLanguage", &QueuePayload::deviceLanguage, As{"device_language"})
            .Field("adUnits", &QueuePayload::adUnits, As{"ad_units"});
    }

    std::string idfa;
    /// Always null on this platform.
    std::optional<std::string> idfv;
    std::string appId;
    // The two-letter ISO code of the region; the language below is a two-letter ISO code too.
    std::string regionCode;
    std::string deviceLanguage;
    // Uses the words that name the lists in the answer: "banner", "video", "interstitial" and
    // "rewarded". The source does not send a request whose list is empty.
    std::vector<std::string> adUnits;
};

struct BannerAssetCollection {
    static void Describe(TypeBuilder<BannerAssetCollection>& type) {
        using As = SerializeToJsonAsAttribute;
        type.Field("standardBannerUrl", &BannerAssetCollection::standardBannerUrl, As{"standard"})
            .Field("ipadBannerUrl", &BannerAssetCollection::ipadBannerUrl, As{"ipad"});
    }

    std::string standardBannerUrl;
    std::string ipadBannerUrl;
};

// Also serves rewarded ads through the alias below, so a field added here appears in both kinds.
struct InterstitialAssetCollection {
    static void Describe(TypeBuilder<InterstitialAssetCollection>& type) {
        using As = SerializeToJsonAsAttribute;
        type.Field("htmlUrl", &InterstitialAssetCollection::htmlUrl, As{"html"})
            .Field("videoUrl", &InterstitialAssetCollection::videoUrl, As{"video"});
    }

    std::string htmlUrl;
    std::string videoUrl;
};
using RewardedAssetCollection = InterstitialAssetCollection;

struct EmbeddedSquareAssetCollection {
    static void Describe(TypeBuilder<EmbeddedSquareAssetCollection>& type) {
        type.Field("videoUrl", &EmbeddedSquareAssetCollection::videoUrl, SerializeToJsonAsAttribute{"video"});
    }

    std::string videoUrl;
};

/// One promoted ad.
template <class AssetCollection>
struct QueueResponseElement {
    static void Describe(TypeBuilder<QueueResponseElement>& type) {
        using As = SerializeToJsonAsAttribute;
        using Self = QueueResponseElement;
        // The type of the promoted app arrives as "app_type" and is kept as mediaType.
        type.Field("appId", &Self::appId, As{"app_id"})
            .Field("appStoreProductPageId", &Self::appStoreProductPageId, As{"app_store_product_page_id"})
            .Field("alternativeClickUrl", &Self::alternativeClickUrl, As{"alternative_click_url"})
            .Field("appName", &Self::appName, As{"app_name"})
            .Field("clickUrl", &Self::clickUrl, As{"click_url"})
            .Field("impressionUrl", &Self::impressionUrl, As{"impression_url"})
            .Field("mediaType", &Self::mediaType, As{"app_type"})
            .Field("assets", &Self::assets);
    }

    std::string appId;
    std::string appStoreProductPageId;
    std::string alternativeClickUrl;
    std::string appName;
    std::string clickUrl;
    std::string impressionUrl;
    std::string mediaType;
    // May be absent, so test it before reading an address from it.
    std::optional<AssetCollection> assets;
};
using BannerQueueResponseElement = QueueResponseElement<BannerAssetCollection>;
using InterstitialQueueResponseElement = QueueResponseElement<InterstitialAssetCollection>;
using RewardedQueueResponseElement = QueueResponseElement<RewardedAssetCollection>;
using EmbeddedSquareQueueResponseElement = QueueResponseElement<EmbeddedSquareAssetCollection>;

struct QueueAdUnits {
    static void Describe(TypeBuilder<QueueAdUnits>& type) {
        using As = SerializeToJsonAsAttribute;
        // Here "video" is the list of embedded squares, whereas inside an ad's assets the same
        // word names the address of a video file.
        type.Field("banners", &QueueAdUnits::banners, As{"banner"})
            .Field("interstitials", &QueueAdUnits::interstitials, As{"interstitial"})
            .Field("rewarded", &QueueAdUnits::rewarded)
            .Field("embeddedSquares", &QueueAdUnits::embeddedSquares, As{"video"});
    }

    std::vector<BannerQueueResponseElement> banners;
    std::vector<InterstitialQueueResponseElement> interstitials;
    std::vector<RewardedQueueResponseElement> rewarded;
    std::vector<EmbeddedSquareQueueResponseElement> embeddedSquares;
};

struct QueueResponse {
    static void Describe(TypeBuilder<QueueResponse>& type) {
        using As = SerializeToJsonAsAttribute;
        type.Field("appId", &QueueResponse::appId, As{"app"})
            .Field("queueAdUnits", &QueueResponse::queueAdUnits, As{"ad_units"});
    }

    std::string appId;
    // Absent is different from present with four empty lists; test it before use.
    std::optional<QueueAdUnits> queueAdUnits;
};

}  // namespace Nembril::CrossPromo::Welm
