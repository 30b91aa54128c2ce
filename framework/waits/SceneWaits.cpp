/*
 * Lets a routine wait for a scene to load or unload by polling a shared `SceneLoad`. Loading gets
 * its operation from the engine, while unloading makes its own and completes it when the scene
 * object is destroyed. The constructors that take a name or an index lead to these two.
 */
#include "framework/waits/SceneWaits.h"

#include "engine/content/Content.h"
#include "framework/host/ComponentWatcher.h"
#include "framework/log/Log.h"

namespace Nembril {
namespace {

// Subscribes before destroying, so that the event cannot be missed; the listener's copy keeps the
// operation alive until then. A null scene gives a null operation, which ends the wait at once
// with logged errors.
std::shared_ptr<SceneLoad> Unload(SceneObject* scene) {
    if (!scene) return nullptr;
    auto operation = std::make_shared<SceneLoad>();
    scene->Add<ComponentWatcher>().Destroyed.Subscribe(scene, [operation] {
        operation->progress = 1.f;
        operation->isDone = true;
    });
    scene->Destroy();
    return operation;
}

SceneObject* FindRoot(std::string_view name) {
    const auto found = std::ranges::find(Scene::Roots(), name, &SceneObject::Name);
    return found == Scene::Roots().end() ? nullptr : *found;
}

}  // namespace

AsyncOperationYieldInstruction::AsyncOperationYieldInstruction(std::shared_ptr<SceneLoad> operation)
    : operation(std::move(operation)) {
    // The parameter of the same name has been moved from, so the member has to be tested.
    if (!this->operation)
        Log::Error("AsyncOperation that is assigned in the constructor is null. This is not supported.");
}

bool AsyncOperationYieldInstruction::KeepWaiting() {
    if (!operation) {
        Log::Error("AsyncOperation has to be set in the constructor of the AsyncOperationYieldInstruction.");
        return false;
    }
    constexpr float tolerance = 1e-6f;
    // Comes before the check for the end, so that the last poll still reports the final progress.
    // A start at 0 raises nothing.
    if (std::abs(Progress() - lastCheckedProgress) > tolerance) {
        lastCheckedProgress = Progress();
        ProgressChangedTo.Raise(lastCheckedProgress);
    }
    return !operation->isDone;
}

WaitForSceneLoad::WaitForSceneLoad(std::string sceneName)
    : AsyncOperationYieldInstruction(Scene::LoadAsync(std::move(sceneName))) {}

WaitForSceneLoad::WaitForSceneLoad(std::size_t buildIndex) : WaitForSceneLoad(Content::Names("Scene").at(buildIndex)) {}

WaitForSceneUnload::WaitForSceneUnload(SceneObject* scene) : AsyncOperationYieldInstruction(Unload(scene)) {}

WaitForSceneUnload::WaitForSceneUnload(std::string_view sceneName) : WaitForSceneUnload(FindRoot(sceneName)) {}

WaitForSceneUnload::WaitForSceneUnload(std::size_t buildIndex)
    : WaitForSceneUnload(Content::Names("Scene").at(buildIndex)) {}

}  // namespace Nembril
