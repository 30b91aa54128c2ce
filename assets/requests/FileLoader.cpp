/*
 * Loads a local file into the request that asks for it, choosing the way by the request's dynamic
 * type. A texture is decoded on the spot, while a bundle gets an entry in bundleLoads and a
 * routine that looks at it once a frame. That vector owns the running loads: LoadResourceFromFile
 * adds to it, LoadBundle removes its own entry when done, and Abort empties it. A routine learns
 * of an abort by finding that its load has gone.
 */
#include "assets/requests/FileLoader.h"

#include "engine/core/Files.h"
#include "framework/Core.h"
#include "framework/host/IHostObjectService.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril::Assets {
namespace {

using namespace AssetsRequestStatusCode;

void LoadTexture(TextureRequest& request, const std::string& path) {
    // An unreadable file has no branch of its own: the decoder is given an empty text, and the
    // null texture is the one failure tested for.
    request.LoadedTexture = Texture::Decode(ReadFile(path).value_or("")).texture;
    if (!request.LoadedTexture) {
        return request.Fail(ResourceLoadFailed,
                            "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
    }
    Log::InfoFormat("Loaded Texture from path {0}.", path);
    request.SetStatusCode(Success);
    request.Finish(true);
}

}  // namespace

void FileLoader::LoadResourceFromFile(const std::shared_ptr<AssetRequest>& request, std::string_view relativePath,
                                      TargetDirectory targetDirectory) {
    request->SetState(AssetRequestState::Loading);
    const std::string path = FileUtility::GetGlobalPathToFile(relativePath, targetDirectory);
    if (auto* texture = dynamic_cast<TextureRequest*>(request.get())) {
        LoadTexture(*texture, path);
    } else if (auto bundle = std::dynamic_pointer_cast<BundleRequest>(request)) {
        // The entry must be added before the routine is made, since LoadBundle takes the last one
        // as its own. The unique_ptr keeps the load at a fixed address when the vector grows.
        bundleLoads.emplace_back(bundle, std::make_unique<AssetBundleLoad>(path));
        Core::HostService()->StartRoutine(LoadBundle(*this, bundle));
    } else {
        // Takes back the Loading state set above, so that the exception doesn't leave the request
        // looking busy.
        request->SetState(AssetRequestState::Idle);
        Exceptions::Throw(std::invalid_argument(Format("Unsupported AssetRequest type: {0}.", *request)));
    }
}

void FileLoader::Abort() {
    // The member is emptied before the loop, so code that runs inside Fail can change bundleLoads
    // without disturbing the iteration. The loads themselves are destroyed when the loop ends.
    for (const auto& [request, load] : std::exchange(bundleLoads, {})) {
        // A load may already have its bundle before its routine has handed it over; no request
        // would hold it then, so it is unloaded here.
        if (load->Bundle()) load->Bundle()->Unload(false);
        request->SetProgress(0.f);
        request->Fail(ResourceLoadFailed, "The framework stopped before the asset bundle was loaded.");
    }
}

// The arguments are taken by value so that the coroutine has its own copies across frames, and the
// request stays alive. The loader is used without a check because it owns the load: if it goes,
// the load goes too, and the routine returns before touching it.
Routine FileLoader::LoadBundle(Ref<FileLoader> loader, std::shared_ptr<BundleRequest> request) {
    const Ref<AssetBundleLoad> load = *loader->bundleLoads.back().second;
    while (load && !load->IsDone()) {
        if (Core::IsDeinitializing()) {
            // Fails every pending bundle, not just this one. The load is gone afterwards, which
            // ends the loop after the next frame.
            loader->Abort();
        } else {
            request->SetProgress(load->Progress());
        }
        co_await NextFrame();
    }
    if (!load) co_return;

    request->Bundle = load->Bundle();
    // Destroys the load, so the bundle has to be taken from it first. The search is by request, as
    // other entries may have come or gone meanwhile.
    std::erase_if(loader->bundleLoads, [&](const auto& entry) { return entry.first == request; });
    if (request->Bundle) {
        request->SetStatusCode(Success);
        request->Finish(true);
    } else {
        request->Fail(ResourceLoadFailed,
                      "Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
    }
}

}  // namespace Nembril::Assets
