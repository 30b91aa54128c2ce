/*
 * Fills the settings window from the settings data and turns its buttons and toggles into calls on
 * that data. A quality button changes the settings, their QualityChanged event calls Refresh, and
 * Refresh redraws the name and the buttons. The toggles draw themselves when pressed, so only Open
 * sets them from here.
 */
#include "foundation/settings/UiSettings.h"

#include "engine/runtime/AppInfo.h"
#include "platform/Browser.h"

namespace HarnodLib {

void UiSettings::Describe(TypeBuilder<UiSettings>& type) {
    type.Field("window", &UiSettings::_window, Required{})
        .Field("quality", &UiSettings::_quality, Required{})
        .Field("score", &UiSettings::_score, Required{})
        .Field("previousQualityButton", &UiSettings::_previousQualityButton, Required{})
        .Field("nextQualityButton", &UiSettings::_nextQualityButton, Required{})
        .Field("soundsToggle", &UiSettings::_soundsToggle, Required{})
        .Field("musicToggle", &UiSettings::_musicToggle, Required{})
        .Field("versionText", &UiSettings::_versionText, Required{})
        .Field("settings", &UiSettings::_settings, Required{})
        .Method("Open", &UiSettings::Open)
        .Method("Close", &UiSettings::Close)
        .Method("NextQuality", &UiSettings::NextQuality)
        .Method("PreviousQuality", &UiSettings::PreviousQuality)
        .Method("OpenPrivacyPolicy", &UiSettings::OpenPrivacyPolicy)
        .Method("OpenTermsOfService", &UiSettings::OpenTermsOfService);
}

// Fills in everything before the window is shown. SetToggle raises no event, so showing the stored
// switches does not write them back to the preferences.
void UiSettings::Open() {
    Refresh();
    _soundsToggle->SetToggle(_settings->SoundsEnabled());
    _musicToggle->SetToggle(_settings->MusicEnabled());
    _score->Object().SetActive(AppInfo::Current().isDevelopmentBuild);
    // The text is set in every build, but its object is active only in development builds.
    _score->SetText(fmt::format("Score: {0}", _settings->PerformanceScore()));
    _window->SetActive(true);
}

void UiSettings::NextQuality() {
    // At the highest level SetQuality would land on the same level again, yet still save it and
    // raise the event.
    if (_settings->Quality() < _settings->MaxQuality()) _settings->IncreaseQuality();
}

void UiSettings::PreviousQuality() {
    if (_settings->Quality() > 0) _settings->DescreaseQuality();
}

void UiSettings::OpenPrivacyPolicy() {
    Platform::OpenUrl(_settings->PrivacyUrl());
}

void UiSettings::OpenTermsOfService() {
    Platform::OpenUrl(_settings->TermsUrl());
}

void UiSettings::OnCreate() {
    _versionText->SetText("Version " + AppInfo::Current().version);
}

// Quality changes are listened to here and not handled in the button methods, so a change made
// elsewhere also reaches the window.
void UiSettings::OnEnable() {
    ListenWhileEnabled(_settings->QualityChanged, &UiSettings::Refresh);
    ListenWhileEnabled(_soundsToggle->ValueChanged, [this](bool enabled) { _settings->SetSoundsEnabled(enabled); });
    ListenWhileEnabled(_musicToggle->ValueChanged, [this](bool enabled) { _settings->SetMusicEnabled(enabled); });
}

void UiSettings::Refresh() {
    _quality->SetText(_settings->QualityName());
    // With levels 0 to 5, the previous button is disabled at 0 and the next button at 5.
    _previousQualityButton->SetInteractable(_settings->Quality() > 0);
    _nextQualityButton->SetInteractable(_settings->Quality() < _settings->MaxQuality());
}

}  // namespace HarnodLib
