#pragma once

#include "assets/requests/AssetRequest.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/rendering/Texture.h"

namespace Nembril::Assets {

class ITextureRequest : public virtual IAssetRequest {
public:
    /// Null unless the request has succeeded.
    std::shared_ptr<Texture> LoadedTexture;
    Event<ITextureRequest&> ProgressUpdated;
    Event<ITextureRequest&> Finished;
};

class IBundleRequest : public virtual IAssetRequest {
public:
    /// Empty unless the request has succeeded.
    Ref<AssetBundle> Bundle;
    Event<IBundleRequest&> ProgressUpdated;
    Event<IBundleRequest&> Finished;
};

/// A request that tells of its progress and its end through the events of its interface.
template <class Interface>
class LoadRequest final : public AssetRequest, public Interface {
public:
    explicit LoadRequest(LoadCallbacks<Interface> callbacks) {
        if (callbacks.ended) this->Finished.Subscribe(this, std::move(callbacks.ended));
        if (callbacks.progressUpdated) this->ProgressUpdated.Subscribe(this, std::move(callbacks.progressUpdated));
    }

private:
    void OnProgressUpdated() override { this->ProgressUpdated.Raise(*this); }
    void OnFinished() override { this->Finished.Raise(*this); }
};

using TextureRequest = LoadRequest<ITextureRequest>;
using BundleRequest = LoadRequest<IBundleRequest>;

}  // namespace Nembril::Assets
