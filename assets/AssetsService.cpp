/*
 * Starts and stops the assets service, tidies its cache, and answers questions about single
 * resources. Lookups of configured resources go through Find and so through ConfigNode, which ties
 * them to the time between OnInitialize and OnDeinitialize. Temporary files are looked up by URL
 * instead. The `running` map, which the Start methods fill, is emptied here when the service
 * stops.
 */
#include "assets/AssetsService.h"

#include "assets/cache/AssetsUtility.h"
#include "assets/cache/Cache.h"
#include "engine/core/Time.h"
#include "framework/Core.h"

namespace Nembril::Assets {

void AssetsService::Describe(TypeBuilder<AssetsService>& type) {
    type.Base<IAssetsService>().Attribute(RequiredServicesAttribute{});
}

// The section must be fetched before ClearCache, which reads it directly. Default variants added
// before this call are lost.
void AssetsService::OnInitialize() {
    configNode = Core::Config()->GetSection<AssetsConfigNode>();
    defaultVariants.clear();
    ClearCache();
}

void AssetsService::OnDeinitialize() {
    defaultVariants.clear();
    // Every download ends here, on the main thread, while its callers can still hear of it: the transfer's own report
    // of the cancellation would come in a later frame, from a service that is gone by then.
    while (!running.empty()) {
        // Each turn takes the first entry afresh, since a callback may remove entries and would
        // invalidate an iterator. The copies keep the download and its request alive meanwhile.
        const auto [download, request] = *running.begin();
        if (request && request->State() == AssetRequestState::Downloading) request->CancelDownload();
        download->EndCanceled();
        // Erasing by key does nothing when a callback wrapped by Start has already taken the entry
        // out.
        running.erase(download);
    }
    fileLoader.Abort();
    configNode.reset();
}

// Lists every file in the resources folder, strikes off those that the configuration accounts for,
// and deletes the rest. Temporary files are judged by age alone.
void AssetsService::ClearCache() {
    auto undefined = Cache::GetFilesInDirectory(AssetsUtility::ResourcesRelativePath);
    // A variant that was served as one of the known content types carries that extension, and is found through its
    // record, as temporary files are; else its file would go at every start.
    for (AssetsResource& resource : configNode->resources) {
        // GetVariants yields the default variant for a resource without others, so its file is
        // kept too. Once a resource has variants, a file cached for its default one is no longer
        // struck off.
        for (const AssetsResourceVariant& variant : resource.GetVariants()) {
            std::erase(undefined, Cache::PathOfFile(AssetsUtility::GetVariantCachePath(resource, variant)));
        }
    }
    for (const std::string& path : undefined) {
        Log::InfoFormat("Removed undefined assets resource from the cache: {0}", path);
        Cache::DeleteFile(path, true);
    }

    const auto now = std::chrono::floor<std::chrono::seconds>(Time::WallClock());
    for (const std::string& path : Cache::GetFilesInDirectory(AssetsUtility::TemporaryFilesRelativePath)) {
        // A file last used exactly the retention time ago is kept; with 7 days, it goes only after
        // more than 7 days.
        if (now - Cache::GetLastAccessTimeToFile(path) <= configNode->TemporaryResourcesRetentionTimeSpan()) continue;
        Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", path);
        Cache::DeleteFile(path, false);
    }
}

AssetsConfigNode& AssetsService::ConfigNode() const {
    if (!configNode) throw std::logic_error("The assets service is not running.");
    return *configNode;
}

// Duplicates are harmless to AssetsResource::GetVariant, which only asks whether an identifier is
// present.
void AssetsService::AddDefaultVariant(std::string variantIdentifier) {
    defaultVariants.push_back(std::move(variantIdentifier));
}

std::shared_ptr<IAssetRequest> AssetsService::GetCurrentDownloadRequest(const ResourceName& name) {
    return Find(name).variant.DownloadRequest();
}

void AssetsService::CancelDownload(const ResourceName& name) {
    if (const auto request = GetCurrentDownloadRequest(name)) {
        // A request that is active but in another state is left alone, without a warning.
        if (request->State() == AssetRequestState::Downloading) request->CancelDownload();
    } else if (name.variant) {
        Log::WarningFormat("There is no asset download request being active for the resource: {0} with variant {1}.",
                           name.resource, name.variant);
    } else {
        Log::WarningFormat("There is no asset download request being active for the resource: {0}.", name.resource);
    }
}

bool AssetsService::IsResourceUpToDate(const ResourceName& name) {
    const ConfiguredFile file = Find(name);
    return file.HasUsablePackagedCopy() || file.IsCached();
}

// Removes the cached copy only. IsResourceUpToDate may still return true afterwards because of a
// packaged copy.
void AssetsService::DeleteCachedResource(const ResourceName& name) {
    Cache::DeleteFile(Find(name).CachePath(), true);
}

std::string AssetsService::GetCachedResourcePath(const ResourceName& name) {
    return Cache::GlobalPathOf(Cache::PathOfFile(Find(name).CachePath()));
}

bool AssetsService::IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t resourceVersion) {
    bool isUpToDate = false;
    Cache::GetCachedFilePathForUrl(url, resourceVersion, isUpToDate);
    return isUpToDate;
}

void AssetsService::DeleteTemporaryResource(const std::string& url) {
    Cache::DeleteFile(AssetsUtility::GetTemporaryBasePath(url), true);
}

// Takes no version, so unlike IsTemporaryResourceUpToDate it can return the path of an outdated
// file. Only a missing record gives none.
std::optional<std::string> AssetsService::GetCachedTemporaryResourcePath(const std::string& url) {
    std::optional<AssetMetadata> metadata;
    const std::string path = AssetsUtility::GetTemporaryCachePathForUrl(url, metadata);
    if (!metadata) return std::nullopt;
    return Cache::GlobalPathOf(path);
}

}  // namespace Nembril::Assets
