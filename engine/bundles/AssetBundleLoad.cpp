/*
 * Reads the archive on a worker thread, then posts Finish to the main thread, where the bundle is
 * made and the load marked as done; if the load is gone by then, the post does nothing.
 */
#include "engine/bundles/AssetBundleLoad.h"

#include "engine/core/MainThread.h"

namespace Engine {

// `_thread` is declared last, so the other members exist before it starts and outlive its join.
AssetBundleLoad::AssetBundleLoad(std::filesystem::path file)
    : _file(std::move(file)), _thread([this, mark = BackgroundWork()](const std::stop_token& stop) { Unpack(stop); }) {}

void AssetBundleLoad::Unpack(const std::stop_token& stop) {
    _archive = ZipArchive::Read(_file, [&](float progress) {
        _progress = progress;
        return !stop.stop_requested();
    });
    MainThread::Post([self = Ref(*this)] {
        if (self) self->Finish();
    });
}

void AssetBundleLoad::Finish() {
    _isDone = true;
    if (!_archive) return;
    std::string name = _archive->comment.empty() ? _file.stem().string() : _archive->comment;
    _bundle = AssetBundle::Create(std::move(name), std::move(*_archive));
}

}  // namespace Engine
