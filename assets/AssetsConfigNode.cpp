/*
 * Describes the fields of the assets configuration and looks up resources and their variants in
 * it. The lookups hand out references into the configuration's own vectors, so a caller's changes
 * stay in the configuration, and adding elements to a vector can leave earlier references
 * dangling. A variant's download state is not a flag but is worked out from its last request each
 * time.
 */
#include "assets/AssetsConfigNode.h"

#include "assets/requests/AssetRequest.h"
#include "framework/Core.h"
#include "framework/modules/IAssetsService.h"
#include "framework/reflection/FormerlyKnownAsAttribute.h"

namespace Nembril::Assets {

void AssetsServerConfig::Describe(TypeBuilder<AssetsServerConfig>& type) {
    type.Field("url", &AssetsServerConfig::url);
}

void AssetsResourceVariant::Describe(TypeBuilder<AssetsResourceVariant>& type) {
    type.Field("identifier", &AssetsResourceVariant::identifier)
        .Field("resourceName", &AssetsResourceVariant::resourceName)
        .Field("requiredVersion", &AssetsResourceVariant::requiredVersion)
        .Field("serverRelativePath", &AssetsResourceVariant::serverRelativePath)
        .Field("customServerConfig", &AssetsResourceVariant::customServerConfig)
        .Field("streamingAssetsPath", &AssetsResourceVariant::streamingAssetsPath)
        .Field("versionInStreamingAssets", &AssetsResourceVariant::versionInStreamingAssets);
}

// Null when the request is gone, has no file download yet, or has one that is done. A request that
// is still loading its downloaded file therefore no longer counts as downloading.
std::shared_ptr<AssetRequest> AssetsResourceVariant::DownloadRequest() const {
    auto request = lastDownloader.lock();
    return request && request->FileDownloadRequest() && !request->FileDownloadRequest()->IsDone() ? request : nullptr;
}

void AssetsResource::Describe(TypeBuilder<AssetsResource>& type) {
    type.Field("identifier", &AssetsResource::identifier)
        .Field("defaultVariant", &AssetsResource::defaultVariant)
        .Field("variants", &AssetsResource::variants);
}

// The order of `variants` decides, not that of the service's list: with variants en, de and
// defaults de, en the result is en. Without a service nothing can match, so a resource that has
// variants throws.
AssetsResourceVariant& AssetsResource::GetVariant() {
    if (!HasVariants()) return defaultVariant;
    IAssetsService* service = Core::GetService<IAssetsService>();
    for (AssetsResourceVariant& variant : variants) {
        if (service && std::ranges::count(service->GetDefaultVariants(), variant.identifier) > 0) return variant;
    }
    throw std::invalid_argument(
        Format("Resource with identifier \"{0}\" contains at least one variant. None from "
               "default variants were found. Use GetVariant with variantName instead.",
               identifier));
}

// Searches `variants` only. A resource that has just its `defaultVariant` throws here for every
// identifier, even an empty one.
AssetsResourceVariant& AssetsResource::GetVariant(std::string_view variantIdentifier) {
    const auto found = std::ranges::find(variants, variantIdentifier, &AssetsResourceVariant::identifier);
    if (found != variants.end()) return *found;
    throw std::invalid_argument(
        Format("Variant with identifier \"{0}\" does not exist in \"{1}\" resource.", variantIdentifier, identifier));
}

void AssetsConfigNode::Describe(TypeBuilder<AssetsConfigNode>& type) {
    type.Attribute(FormerlyKnownAsAttribute{"Nembril.Assets.AssetsConfig"})
        .Field("timeout", &AssetsConfigNode::timeout)
        .Field("temporaryResourcesRetention", &AssetsConfigNode::temporaryResourcesRetention)
        .Field("serverConfig", &AssetsConfigNode::serverConfig)
        .Field("resources", &AssetsConfigNode::resources);
}

// Should two resources share an identifier, the first one is found.
AssetsResource& AssetsConfigNode::FindResource(std::string_view resourceName) {
    const auto found = std::ranges::find(resources, resourceName, &AssetsResource::identifier);
    if (found != resources.end()) return *found;
    throw std::invalid_argument(Format("Could not find resource named \"{0}\" in Assets config.", resourceName));
}

std::chrono::days AssetsConfigNode::TemporaryResourcesRetentionTimeSpan() {
    // A later change to `temporaryResourcesRetention` has no effect on this object once the value
    // has been taken.
    if (!retention) retention.emplace(temporaryResourcesRetention);
    return *retention;
}

}  // namespace Nembril::Assets
