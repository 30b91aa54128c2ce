#pragma once

#include "framework/services/FacadeService.h"

namespace Nembril {

namespace Assets {
class IAssetFileDownloadRequest;
class IAssetRequest;
class IBundleRequest;
class ITextureRequest;

/// A configured resource, and one of its variants or else its current one. Naming one that is not configured throws
/// `std::invalid_argument`.
struct ResourceName {
    ResourceName(const char* resource) : resource(resource) {}
    ResourceName(std::string resource, std::optional<std::string> variant = {})
        : resource(std::move(resource)), variant(std::move(variant)) {}

    std::string resource;
    std::optional<std::string> variant;
};

/// Exactly one of `succeeded` and `failed` is called, possibly inside the call that takes them. Any may be left out.
struct DownloadCallbacks {
    std::function<void(float)> progressChangedTo;
    std::function<void(IAssetFileDownloadRequest&)> succeeded;
    /// Gets null when there was nothing to make a request of.
    std::function<void(IAssetFileDownloadRequest*)> failed;
};

/// These are in place before the load starts, since one from a local copy may end inside the call.
template <class Request>
struct LoadCallbacks {
    std::function<void(Request&)> ended;
    std::function<void(Request&)> progressUpdated;
};
}  // namespace Assets

/// Downloads, caches and loads remotely hosted assets: resources that the configuration names, and temporary ones that
/// have only an address and are kept for as long as they are used. Main thread only.
class IAssetsService : public virtual ICoreService {
public:
    using ResourceName = Assets::ResourceName;
    using DownloadCallbacks = Assets::DownloadCallbacks;
    using TextureCallbacks = Assets::LoadCallbacks<Assets::ITextureRequest>;
    using BundleCallbacks = Assets::LoadCallbacks<Assets::IBundleRequest>;

    static void Describe(TypeBuilder<IAssetsService>& type) {
        DescribeFacadeService(type, "assetsServiceType", "Nembril.Assets.AssetsService");
    }

    /// A resource's current variant is the first of its own that is among these.
    virtual void AddDefaultVariant(std::string variantIdentifier) = 0;
    virtual std::vector<std::string>& GetDefaultVariants() = 0;

    virtual bool IsDownloadingResource(const ResourceName& name) = 0;
    virtual std::shared_ptr<Assets::IAssetRequest> GetCurrentDownloadRequest(const ResourceName& name) = 0;
    virtual void CancelDownload(const ResourceName& name) = 0;
    virtual bool IsResourceUpToDate(const ResourceName& name) = 0;
    virtual void DeleteCachedResource(const ResourceName& name) = 0;
    /// Fails at once while the variant is being downloaded.
    virtual void DownloadResource(const ResourceName& name, DownloadCallbacks callbacks = {}) = 0;
    /// Absolute, whether or not the file exists.
    virtual std::string GetCachedResourcePath(const ResourceName& name) = 0;

    /// Two calls for one address make two downloads.
    virtual void DownloadTemporaryResource(const std::string& url, std::uint32_t resourceVersion,
                                           DownloadCallbacks callbacks) = 0;
    virtual bool IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t resourceVersion) = 0;
    virtual void DeleteTemporaryResource(const std::string& url) = 0;
    virtual std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) = 0;

    virtual std::shared_ptr<Assets::ITextureRequest> LoadTexture(const ResourceName& name,
                                                                 TextureCallbacks callbacks = {}) = 0;
    virtual std::shared_ptr<Assets::ITextureRequest> LoadTemporaryTexture(const std::string& url,
                                                                          std::uint32_t resourceVersion,
                                                                          TextureCallbacks callbacks = {}) = 0;
    virtual std::shared_ptr<Assets::IBundleRequest> LoadBundle(const ResourceName& name,
                                                               BundleCallbacks callbacks = {}) = 0;
    virtual std::shared_ptr<Assets::IBundleRequest> LoadTemporaryBundle(const std::string& url,
                                                                        std::uint32_t resourceVersion,
                                                                        BundleCallbacks callbacks = {}) = 0;

    [[deprecated("This method is obsolete. Use IsResourceUpToDate instead.")]]
    bool IsBundleUpToDate(const ResourceName& name) {
        return IsResourceUpToDate(name);
    }
    [[deprecated("This method is obsolete. Use DeleteCachedResource instead.")]]
    void DeleteCachedBundle(const ResourceName& name) {
        DeleteCachedResource(name);
    }
    [[deprecated("This method is obsolete. Use DownloadResource instead.")]]
    void DownloadBundle(const ResourceName& name, DownloadCallbacks callbacks = {}) {
        DownloadResource(name, std::move(callbacks));
    }
};

}  // namespace Nembril
