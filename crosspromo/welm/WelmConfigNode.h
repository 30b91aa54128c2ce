/*
 * Holds the settings of the promotion server: where it is, and which kinds of ads to ask it for.
 * PostTo reads the address for queue requests and impression events alike, and throws if it is not
 * absolute. The waterfall source reads the switches each time it builds a request.
 */
#pragma once

#include "framework/config/ConfigNode.h"
#include "framework/config/IVersionedConfigNode.h"

namespace Nembril::CrossPromo::Welm {

struct WelmConfigNode : ConfigNode, IVersionedConfigNode {
    static constexpr std::string_view ConfigKey = "CrossPromo.Welm";
    static constexpr std::string_view DefaultServiceUrl = "https://promo-dev.tarnwick.test/";
    static constexpr std::string_view FormerServiceUrl = "http://promo-dev.tarnwick.test/";

    static void Describe(TypeBuilder<WelmConfigNode>& type) {
        type.Field("serviceUrl", &WelmConfigNode::serviceUrl)
            .Field("appStoreId", &WelmConfigNode::appStoreId)
            .Field("useDifferentAppIdInEditor", &WelmConfigNode::useDifferentAppIdInEditor)
            .Field("applicationIdentifier", &WelmConfigNode::applicationIdentifier)
            .Field("editorIdfa", &WelmConfigNode::editorIdfa)
            .Field("bannerHtmlContainer", &WelmConfigNode::bannerHtmlContainer)
            .Field("queryForBanners", &WelmConfigNode::queryForBanners)
            .Field("queryForEmbeddedSquare", &WelmConfigNode::queryForEmbeddedSquare)
            .Field("queryForInterstitials", &WelmConfigNode::queryForInterstitials)
            .Field("queryForRewarded", &WelmConfigNode::queryForRewarded);
    }
    std::string_view Key() const override { return ConfigKey; }

    // Moves a stored config from the former default address to the present one, which differs only
    // in its scheme. The match is exact, so an address that was set by hand stays as it is. True
    // means that something changed; a second call returns false.
    bool UpgradeVersion() override {
        if (serviceUrl != FormerServiceUrl) return false;
        serviceUrl = DefaultServiceUrl;
        return true;
    }

    /// Its path is not used.
    std::string serviceUrl{DefaultServiceUrl};
    /// The page that hosts every banner.
    std::string bannerHtmlContainer = "http://content.tarnwick.test/test/banner.html";
    // Each switch adds one placement name to the queue request. With all four off, no request is
    // sent.
    bool queryForBanners = true;
    bool queryForEmbeddedSquare = true;
    bool queryForInterstitials = true;
    bool queryForRewarded = true;

    /// This field is no longer used. Use value from Application Metadata instead.
    std::string appStoreId;
    // For editing tools.
    bool useDifferentAppIdInEditor = false;
    std::string applicationIdentifier;
    std::string editorIdfa = "11122233-0000-0000-0000-000000000000";
};

}  // namespace Nembril::CrossPromo::Welm
