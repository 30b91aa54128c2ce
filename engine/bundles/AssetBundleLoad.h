#pragma once

#include <thread>

#include "engine/bundles/AssetBundle.h"

namespace Engine {

/// Unpacks a bundle on a thread of its own, as background work, and is done in a later frame. Destroying it before
/// that gives the load up and leaves nothing loaded.
class AssetBundleLoad final : public Trackable {
public:
    explicit AssetBundleLoad(std::filesystem::path file);

    bool IsDone() const { return _isDone; }
    /// From 0 to 1.
    float Progress() const { return _isDone ? 1.f : _progress.load(); }
    /// Empty until it is done, and when the file is no bundle or one that is loaded already.
    const Ref<AssetBundle>& Bundle() const { return _bundle; }

private:
    void Unpack(const std::stop_token& stop);
    void Finish();

    std::filesystem::path _file;
    std::optional<ZipArchive> _archive;
    std::atomic<float> _progress = 0.f;
    Ref<AssetBundle> _bundle;
    bool _isDone = false;
    std::jthread _thread;
};

}  // namespace Engine
