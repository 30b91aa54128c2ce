#pragma once

#include "crosspromo/IAd.h"

namespace Nembril::CrossPromo {

/// One promoted ad, as a waterfall source delivers it.
struct WaterfallEntry {
    static constexpr const char* CreativeKey = "video";

    /// The promoted app's identifier.
    std::string internalId;
    std::string targetPlacement;
    /// The page that hosts the creative; may be empty.
    std::string hostAssetUrl;
    /// The creative's address stands under `CreativeKey`, be it a video or a picture.
    std::map<std::string, std::string> contentAssetsUrl;
    std::string impressionUrl;
    std::string clickUrl;
    std::string displayName;
    std::string creationId;
    std::string mediaType;
    std::string appStoreProductPageId;
    std::string alternativeClickUrl;
};

/// Keeps the ads of one unit and hands them out.
class IAdUnitController : public Trackable {
public:
    virtual AdUnit SupportedAdUnit() const = 0;
    /// False until the first waterfall data has arrived.
    virtual bool IsAvailable() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    /// A new object on every call; null while no ad is ready.
    virtual std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) = 0;
    virtual void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) = 0;
    virtual bool IsAdAvailableForPlacement(const std::string& placement) = 0;
    virtual void AdvanceQueue(const std::string& placement) = 0;
};

}  // namespace Nembril::CrossPromo
