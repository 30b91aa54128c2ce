#pragma once

#include "engine/ui/widgets/Slider.h"
#include "game/Game.h"

namespace Tarnwick {

/// Lives in the boot scene, loads the game scene and shows how far that has got.
class InitializationLoader final : public Component {
public:
    static void Describe(TypeBuilder<InitializationLoader>& type) {
        type.Field("sceneToLoad", &InitializationLoader::_sceneToLoad, Required{})
            .Field("progressBar", &InitializationLoader::_progressBar, Required{});
    }

private:
    void OnStart() override {
        _loadingOperation = Scene::LoadAsync(_sceneToLoad);
        _loadingOperation->Completed.Subscribe(this, [this] { _loadingOperation.reset(); });
    }
    void OnUpdate() override {
        if (_loadingOperation) _progressBar->SetValue(_loadingOperation->progress);
    }

    std::string _sceneToLoad;
    Ref<Slider> _progressBar;
    std::shared_ptr<SceneLoad> _loadingOperation;
};

}  // namespace Tarnwick
