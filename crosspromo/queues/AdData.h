/*
 * Holds what a waterfall entry says about an ad, together with the local paths of its files, from
 * which its readiness follows.
 */
#pragma once

#include "crosspromo/IAd.h"

namespace Nembril::CrossPromo {

/// One queued ad. Its local paths are empty until the files have been downloaded.
struct AdData {
    // A file that has no remote address counts as ready, as there is nothing to fetch. With a
    // remote address and an empty local path it is not.
    bool HostAssetReady() const { return remoteHostAssetUrl.empty() || !localHostAssetUrl.empty(); }
    bool ContentAssetReady() const { return remoteContentAssetUrl.empty() || !localContentAssetUrl.empty(); }

    // Copies the details that a shown ad needs for its tracking, and leaves the file paths out.
    DisplayedAdInfo DisplayedAt(const std::string& placement) const {
        return {.placementIdentifier = placement,
                .creationId = creationId,
                .promotedAppId = internalIdentifier,
                .promotedAppName = name,
                .clickTrackingUrl = clickUrl,
                .impressionTrackingUrl = impressionUrl,
                .promotedMediaType = mediaType,
                .appStoreProductPageId = appStoreProductPageId,
                .alternativeClickUrl = alternativeClickUrl};
    }

    // Serves as the promoted app's identifier, and the queue's filter check passes it as both
    // bundle and numeric identifier.
    std::string internalIdentifier;
    std::string name;
    std::string remoteHostAssetUrl;
    std::string remoteContentAssetUrl;
    std::string impressionUrl;
    std::string clickUrl;
    std::string localContentAssetUrl;
    std::string localHostAssetUrl;
    std::string creationId;
    std::string mediaType;
    std::string appStoreProductPageId;
    std::string alternativeClickUrl;
};

}  // namespace Nembril::CrossPromo
