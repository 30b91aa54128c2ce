#pragma once

#include "framework/config/ConfigNode.h"
#include "framework/inspector/SelectorAttributes.h"

namespace Nembril::Assets {

class AssetRequest;

struct AssetsServerConfig {
    static void Describe(TypeBuilder<AssetsServerConfig>& type);

    std::string url;
};

/// One form of a resource, such as that for a language or a quality level.
struct AssetsResourceVariant {
    static void Describe(TypeBuilder<AssetsResourceVariant>& type);

    /// The request that is downloading it at the moment, or null.
    std::shared_ptr<AssetRequest> DownloadRequest() const;
    bool IsDownloading() const { return DownloadRequest() != nullptr; }

    /// Empty for a resource's only variant.
    std::string identifier;
    /// The name of a bundle that may be loaded already.
    std::string resourceName;
    std::uint32_t requiredVersion = 1;
    std::string serverRelativePath;
    /// Used in place of the section's when it has an address.
    AssetsServerConfig customServerConfig;
    /// A copy that is packaged with the application.
    std::string streamingAssetsPath;
    std::uint32_t versionInStreamingAssets = 1;

    /// The last request that set out to download it. It is not stored.
    std::weak_ptr<AssetRequest> lastDownloader;
};

/// A lookup that finds nothing throws `std::invalid_argument`.
struct AssetsResource {
    static void Describe(TypeBuilder<AssetsResource>& type);

    const std::string& Identifier() const { return identifier; }
    std::span<AssetsResourceVariant> Variants() { return variants; }
    bool HasVariants() const { return !variants.empty(); }
    /// The current variant: the first that is among the service's default ones.
    AssetsResourceVariant& GetVariant();
    AssetsResourceVariant& GetVariant(std::string_view variantIdentifier);
    std::span<AssetsResourceVariant> GetVariants() {
        return HasVariants() ? Variants() : std::span(&defaultVariant, 1);
    }

    std::string identifier;
    /// Used while there are no `variants`.
    AssetsResourceVariant defaultVariant;
    std::vector<AssetsResourceVariant> variants;
};

struct AssetsConfigNode : ConfigNode {
    static constexpr std::string_view ConfigKey = "CoreAssets";
    static void Describe(TypeBuilder<AssetsConfigNode>& type);
    std::string_view Key() const override { return ConfigKey; }

    AssetsResource& FindResource(std::string_view resourceName);
    /// Fixed at its first use.
    std::chrono::days TemporaryResourcesRetentionTimeSpan();

    /// In milliseconds.
    int timeout = 60'000;
    /// The days that a temporary file is kept after its last use.
    int temporaryResourcesRetention = 7;
    AssetsServerConfig serverConfig;
    std::vector<AssetsResource> resources;

private:
    std::optional<std::chrono::days> retention;
};

/// The section's former name.
using AssetsConfig = AssetsConfigNode;

struct AssetsResourceSelectorAttribute : ConfigValueSelectorAttribute {
    AssetsResourceSelectorAttribute() {
        Path = "CoreAssets/resources";
        FieldName = "identifier";
    }
};
struct AssetsResourceVariantSelectorAttribute : SelectorAttribute {};

}  // namespace Nembril::Assets
