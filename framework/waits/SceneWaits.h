#pragma once

#include "engine/scene/Scene.h"
#include "framework/Nembril.h"

namespace Nembril {

/// Waits until an operation of the engine is done, and reports its progress meanwhile.
class AsyncOperationYieldInstruction : public CustomWait {
public:
    /// Without an operation it logs errors and does not wait.
    explicit AsyncOperationYieldInstruction(std::shared_ptr<SceneLoad> operation);

    float Progress() const { return operation ? operation->progress : 0.f; }
    bool KeepWaiting() override;

    Event<float> ProgressChangedTo;

private:
    std::shared_ptr<SceneLoad> operation;
    float lastCheckedProgress = 0.f;
};

/// Starts to load a scene in place of the current one.
class WaitForSceneLoad final : public AsyncOperationYieldInstruction {
public:
    explicit WaitForSceneLoad(std::string sceneName);
    /// Counts the content's scenes.
    explicit WaitForSceneLoad(std::size_t buildIndex);
};

/// Starts to unload a scene that lives beside the loaded one as a root object, as `Core::Scene()` does.
class WaitForSceneUnload final : public AsyncOperationYieldInstruction {
public:
    explicit WaitForSceneUnload(SceneObject* scene);
    explicit WaitForSceneUnload(std::string_view sceneName);
    explicit WaitForSceneUnload(std::size_t buildIndex);
};

}  // namespace Nembril
