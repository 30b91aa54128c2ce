/*
 * Loads textures and bundles, from the nearest usable copy or by downloading first. Each public
 * method makes a request that carries the caller's callbacks and passes it to LoadResource for
 * configured resources or to LoadTemporaryResource for URLs. Both end either in the file loader or
 * in DownloadAndLoad, which calls that loader once the file has arrived. The caller gets the
 * request back in each case, and the outcome is reported through it.
 */
#include "assets/AssetsService.h"
#include "assets/cache/AssetsUtility.h"
#include "assets/cache/Cache.h"
#include "framework/log/Log.h"

namespace Nembril::Assets {

std::shared_ptr<ITextureRequest> AssetsService::LoadTexture(const ResourceName& name, TextureCallbacks callbacks) {
    auto request = std::make_shared<TextureRequest>(std::move(callbacks));
    // Find throws while the service is stopped, so the caller then gets an exception and not a
    // failed request.
    LoadResource(request, Find(name));
    return request;
}

std::shared_ptr<ITextureRequest> AssetsService::LoadTemporaryTexture(const std::string& url,
                                                                     std::uint32_t resourceVersion,
                                                                     TextureCallbacks callbacks) {
    auto request = std::make_shared<TextureRequest>(std::move(callbacks));
    LoadTemporaryResource(request, url, resourceVersion);
    return request;
}

std::shared_ptr<IBundleRequest> AssetsService::LoadBundle(const ResourceName& name, BundleCallbacks callbacks) {
    auto request = std::make_shared<BundleRequest>(std::move(callbacks));
    const ConfiguredFile file = Find(name);
    for (const Ref<AssetBundle>& bundle : AssetBundle::AllLoaded()) {
        // A bundle in memory is matched by the variant's `resourceName`, not by its identifier or
        // version.
        if (bundle->Name() != file.variant.resourceName) continue;
        Log::InfoFormat("Loading asset bundle \"{0}\" from memory...", bundle->Name());
        request->Bundle = bundle;
        // The bundle is set first, so that the request is complete when it finishes. The caller
        // receives a request that is already finished.
        request->Finish(true);
        return request;
    }
    LoadResource(request, file);
    return request;
}

std::shared_ptr<IBundleRequest> AssetsService::LoadTemporaryBundle(const std::string& url,
                                                                   std::uint32_t resourceVersion,
                                                                   BundleCallbacks callbacks) {
    // Loaded bundles are not searched here, as a URL gives no bundle name to compare.
    auto request = std::make_shared<BundleRequest>(std::move(callbacks));
    LoadTemporaryResource(request, url, resourceVersion);
    return request;
}

// The order sets the preference: packaged copy, then cache, then a new download. Only when neither
// copy will do does a running download matter, and then this request fails while the running one
// goes on undisturbed.
void AssetsService::LoadResource(const Request& request, const ConfiguredFile& file) {
    // A reference into the configuration, so the `lastDownloader` set below is seen by later
    // calls.
    AssetsResourceVariant& variant = file.variant;
    if (file.HasUsablePackagedCopy()) {
        // With version 3 packaged and 2 required, the packaged copy is still loaded, after a
        // warning.
        if (variant.versionInStreamingAssets > variant.requiredVersion) {
            Log::WarningFormat(
                "Resource {0} version in streaming assets is higher than required. It can cause "
                "unexpected error in future updates.",
                file);
        }
        Log::InfoFormat("Loading resource {0} from streaming assets...", file);
        fileLoader.LoadResourceFromFile(request, variant.streamingAssetsPath, TargetDirectory::StreamingAssets);
    } else if (file.TakeOverFormerFile() || file.IsCached()) {
        Log::InfoFormat("Loading resource {0} from local cache...", file);
        fileLoader.LoadResourceFromFile(request, Cache::PathOfFile(file.CachePath()), Cache::CacheTargetDirectory);
    } else if (variant.IsDownloading()) {
        request->Fail(AssetsRequestStatusCode::AlreadyDownloading,
                      "Another request is already downloading the resource variant. Check if any request is "
                      "downloading the variant before starting the download. ");
    } else {
        Log::InfoFormat("Downloading resource {0} from remote server...", file);
        // This point is reached only when no download of the variant is active, so no live request
        // is displaced. The variant counts as downloading once Start has given the request its
        // download.
        variant.lastDownloader = request;
        DownloadAndLoad(request, NewDownload(file.Url(), file.CachePath(), variant.requiredVersion));
    }
}

void AssetsService::LoadTemporaryResource(const Request& request, const std::string& url,
                                          std::uint32_t resourceVersion) {
    bool isUpToDate = false;
    const auto cachedPath = Cache::GetCachedFilePathForUrl(url, resourceVersion, isUpToDate);
    if (isUpToDate) {
        Log::InfoFormat("Will load resource '{0}' from local cache under path '{1}'.", url, cachedPath);
        // The path is dereferenced only when the cache has reported the file as up to date.
        fileLoader.LoadResourceFromFile(request, *cachedPath, Cache::CacheTargetDirectory);
    } else {
        Log::InfoFormat("Will download resource '{0}' from remote server.", url);
        DownloadAndLoad(request, NewDownload(url, AssetsUtility::GetTemporaryBasePath(url), resourceVersion));
    }
}

void AssetsService::DownloadAndLoad(const Request& request, const Download& download) {
    // The request holds the download, whose callbacks hold this lambda, so a strong pointer to the
    // request would close a cycle. The lock succeeds because the entry taken from `running` keeps
    // the request alive during the callback.
    const auto load = [this, weak = std::weak_ptr(request)](IAssetFileDownloadRequest& downloaded) {
        // A cancel that came after the transfer had ended has finished the request once already; the file is there
        // all the same, and loading it finishes the request again, as a failed download would.
        fileLoader.LoadResourceFromFile(weak.lock(), *downloaded.DownloadedFileLocation(), Cache::CacheTargetDirectory);
    };
    // Progress and failure need no callbacks here, since Start passes both on to the request.
    // Success is left to the file loader.
    Start(download, request, {.succeeded = load});
}

}  // namespace Nembril::Assets
