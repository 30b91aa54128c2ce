#pragma once

#include "assets/AssetsConfigNode.h"
#include "framework/modules/IAssetsService.h"

namespace Nembril::Assets {

/// One variant of a configured resource, and the places where its file may be. It is for the length of a call: a patch
/// of the configuration may replace what it refers to.
struct ConfiguredFile {
    ConfiguredFile(AssetsConfigNode& section, const ResourceName& name);

    /// Throws `std::invalid_argument` when there is no server.
    std::string Url() const;
    /// Without the extension that its record may add.
    std::string CachePath() const;
    /// For the log.
    std::string ToString() const;

    bool HasUsablePackagedCopy() const;
    bool IsCached() const;
    /// Brings over an up-to-date file from where earlier versions kept it, and tells whether one is in place now.
    bool TakeOverFormerFile() const;

    const AssetsConfigNode& config;
    AssetsResource& resource;
    AssetsResourceVariant& variant;
};

}  // namespace Nembril::Assets
