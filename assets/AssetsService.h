#pragma once

#include "assets/cache/ConfiguredFile.h"
#include "assets/requests/FileLoader.h"
#include "framework/services/CoreService.h"

namespace Nembril::Assets {

/// Looks for a usable local copy first, and downloads only when there is none. A variant is downloaded by one request
/// at a time. On starting it clears the cache of resources that are no longer configured, and of temporary files that
/// have not been used for too long. Using a configured resource while it is stopped throws `std::logic_error`.
class AssetsService final : public CoreService, public IAssetsService {
public:
    static void Describe(TypeBuilder<AssetsService>& type);

    void AddDefaultVariant(std::string variantIdentifier) override;
    std::vector<std::string>& GetDefaultVariants() override { return defaultVariants; }

    bool IsDownloadingResource(const ResourceName& name) override { return Find(name).variant.IsDownloading(); }
    std::shared_ptr<IAssetRequest> GetCurrentDownloadRequest(const ResourceName& name) override;
    void CancelDownload(const ResourceName& name) override;
    bool IsResourceUpToDate(const ResourceName& name) override;
    void DeleteCachedResource(const ResourceName& name) override;
    void DownloadResource(const ResourceName& name, DownloadCallbacks callbacks) override;
    std::string GetCachedResourcePath(const ResourceName& name) override;

    void DownloadTemporaryResource(const std::string& url, std::uint32_t resourceVersion,
                                   DownloadCallbacks callbacks) override;
    bool IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t resourceVersion) override;
    void DeleteTemporaryResource(const std::string& url) override;
    std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) override;

    std::shared_ptr<ITextureRequest> LoadTexture(const ResourceName& name, TextureCallbacks callbacks) override;
    std::shared_ptr<ITextureRequest> LoadTemporaryTexture(const std::string& url, std::uint32_t resourceVersion,
                                                          TextureCallbacks callbacks) override;
    std::shared_ptr<IBundleRequest> LoadBundle(const ResourceName& name, BundleCallbacks callbacks) override;
    std::shared_ptr<IBundleRequest> LoadTemporaryBundle(const std::string& url, std::uint32_t resourceVersion,
                                                        BundleCallbacks callbacks) override;

private:
    using Request = std::shared_ptr<AssetRequest>;
    using Download = std::shared_ptr<AssetFileDownloadRequest>;

    void OnInitialize() override;
    void OnDeinitialize() override;
    void ClearCache();

    AssetsConfigNode& ConfigNode() const;
    ConfiguredFile Find(const ResourceName& name) const { return {ConfigNode(), name}; }
    Download NewDownload(std::string url, std::string relativeSavePath, std::uint32_t version) const;
    /// Keeps the download until it ends.
    void Start(const Download& download, DownloadCallbacks callbacks);
    /// The request follows the download's progress and fails with it, ahead of the callbacks.
    void Start(const Download& download, const Request& request, DownloadCallbacks callbacks);

    void LoadResource(const Request& request, const ConfiguredFile& file);
    void LoadTemporaryResource(const Request& request, const std::string& url, std::uint32_t resourceVersion);
    void DownloadAndLoad(const Request& request, const Download& download);

    std::shared_ptr<AssetsConfigNode> configNode;
    std::vector<std::string> defaultVariants;
    /// Each with the request that it serves, if any.
    std::map<Download, Request> running;
    FileLoader fileLoader;
};

}  // namespace Nembril::Assets
