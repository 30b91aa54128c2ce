#pragma once

#include "assets/requests/LoadRequests.h"
#include "engine/bundles/AssetBundleLoad.h"
#include "engine/routines/Routine.h"
#include "framework/files/FileUtility.h"

namespace Nembril::Assets {

/// Ends requests with what a local file holds: a texture inside the call, a bundle in a later frame.
class FileLoader final : public Trackable {
public:
    void LoadResourceFromFile(const std::shared_ptr<AssetRequest>& request, std::string_view relativePath,
                              TargetDirectory targetDirectory);
    /// Gives up the bundles that are on their way, and fails their requests: a load cut short has no bundle, and is no
    /// success whatever status its request had before.
    void Abort();

private:
    static Routine LoadBundle(Ref<FileLoader> loader, std::shared_ptr<BundleRequest> request);

    std::vector<std::pair<std::shared_ptr<BundleRequest>, std::unique_ptr<AssetBundleLoad>>> bundleLoads;
};

}  // namespace Nembril::Assets
