/*
 * Declares the component that links the settings window's widgets to the settings data. It keeps
 * no copy of any setting: the widgets show what the data holds, and user input goes straight back
 * to it.
 */
#pragma once

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "foundation/settings/SettingsData.h"
#include "foundation/settings/UiToggle.h"

namespace HarnodLib {

/// The settings window. Every change takes effect at once.
class UiSettings final : public Component {
public:
    static void Describe(TypeBuilder<UiSettings>& type);

    void Open();
    // Only hides the window; there is nothing left to save or undo.
    void Close() { _window->SetActive(false); }
    void NextQuality();
    void PreviousQuality();
    void OpenPrivacyPolicy();
    void OpenTermsOfService();

private:
    void OnCreate() override;
    void OnEnable() override;
    // Covers the quality name and its two buttons; the toggles and the score are brought up to
    // date by Open.
    void Refresh();

    Ref<SceneObject> _window;
    Ref<Label> _quality;
    Ref<Label> _score;
    Ref<Button> _previousQualityButton;
    Ref<Button> _nextQualityButton;
    Ref<UiToggle> _soundsToggle;
    Ref<UiToggle> _musicToggle;
    Ref<Label> _versionText;
    Ref<SettingsData> _settings;
};

}  // namespace HarnodLib
