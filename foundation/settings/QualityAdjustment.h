#pragma once

#include "foundation/settings/SettingsData.h"

namespace HarnodLib {

/// Keeps one of its objects active: the one for the current quality level, if there is one.
class QualityAdjustment final : public Component {
public:
    static void Describe(TypeBuilder<QualityAdjustment>& type);

private:
    void OnCreate() override;
    void OnEnable() override { ListenWhileEnabled(_gameSettings->QualityChanged, &QualityAdjustment::Apply); }
    void OnStart() override { Apply(); }
    void Apply();
    void SetLevelActive(int level, bool active) const;

    std::vector<Ref<SceneObject>> _qualityObjects;
    Ref<SettingsData> _gameSettings;
    int _lastQuality = -1;
};

/// Keeps the antialiasing of the camera on its object at what the quality level asks for.
class UpdateCameraRendering final : public Component {
public:
    static void Describe(TypeBuilder<UpdateCameraRendering>& type);

private:
    void OnEnable() override { ListenWhileEnabled(_gameSettings->QualityChanged, &UpdateCameraRendering::Apply); }
    void OnStart() override { Apply(); }
    void Apply() { Object().Get<Camera>().SetAntialiasing(_gameSettings->AntialiasingMode()); }

    Ref<SettingsData> _gameSettings;
};

}  // namespace HarnodLib
