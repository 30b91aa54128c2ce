/*
 * Stores the player's switches and quality level in the preferences and passes them on to the
 * volume channel, the engine's quality levels and the frame rate. Init pushes the stored state
 * out, and from then on each setter stores and applies in one call. The current level lives in the
 * engine, so Quality() asks for it each time.
 */
#include "foundation/settings/SettingsData.h"

#include "engine/core/Preferences.h"
#include "engine/rendering/Quality.h"
#include "engine/runtime/Runtime.h"
#include "foundation/audio/ChangeVolumesEventChannel.h"

namespace HarnodLib {
namespace {

constexpr std::string_view SoundsKey = "sounds";
constexpr std::string_view MusicKey = "music";
constexpr std::string_view QualityKey = "quality";
constexpr float ScoreFactor = 100.f;

}  // namespace

void ExtraQualitySettingsData::Describe(TypeBuilder<ExtraQualitySettingsData>& type) {
    type.Field("AntialiasingMode", &ExtraQualitySettingsData::AntialiasingMode)
        .Field("TargetFrameRate", &ExtraQualitySettingsData::TargetFrameRate);
}

void SettingsData::Describe(TypeBuilder<SettingsData>& type) {
    type.Field("privacyUrl", &SettingsData::_privacyUrl)
        .Field("termsUrl", &SettingsData::_termsUrl)
        .Field("extraQualitySettings", &SettingsData::_extraQualitySettings)
        .Field("qualitiesRequiredScore", &SettingsData::_qualitiesRequiredScore)
        .Field("changeVolumesEventChannel", &SettingsData::_changeVolumesEventChannel, Required{});
}

void SettingsData::Init() {
    // The channel's second argument is the opposite of the stored switch: true when the player has
    // turned the sound off.
    _changeVolumesEventChannel->ChangeSoundsVolume(std::nullopt, !SoundsEnabled());
    _changeVolumesEventChannel->ChangeMusicVolume(std::nullopt, !MusicEnabled());
    if (Preferences::HasKey(QualityKey)) {
        const int stored = Preferences::GetInt(QualityKey);
        // Saves only when the stored level differs from the engine's. With six levels, a stored 9
        // is applied as 5, and 5 is written back.
        return SetQuality(stored, stored != Quality());
    }
    const float score = PerformanceScore();
    // Goes from the highest level down, so the first score reached belongs to the best level. With
    // required scores 0, 200 and 400 and a score of 350, level 2 fails and level 1 is applied and
    // saved. If none is reached, the engine's level stays and nothing is saved, so the next run
    // measures again.
    for (int level = int(_qualitiesRequiredScore.size()) - 1; level >= 0; --level) {
        if (_qualitiesRequiredScore[level] <= score) return SetQuality(level, true);
    }
}

bool SettingsData::SoundsEnabled() const {
    // Without a stored value the switch counts as on.
    return Preferences::GetInt(SoundsKey, 1) != 0;
}

void SettingsData::SetSoundsEnabled(bool enabled) {
    Preferences::SetInt(SoundsKey, enabled);
    _changeVolumesEventChannel->ChangeSoundsVolume(std::nullopt, !enabled);
}

bool SettingsData::MusicEnabled() const {
    return Preferences::GetInt(MusicKey, 1) != 0;
}

void SettingsData::SetMusicEnabled(bool enabled) {
    Preferences::SetInt(MusicKey, enabled);
    _changeVolumesEventChannel->ChangeMusicVolume(std::nullopt, !enabled);
}

int SettingsData::Quality() const {
    return Quality::Level();
}

int SettingsData::MaxQuality() const {
    return Quality::LevelCount() - 1;
}

const std::string& SettingsData::QualityName() const {
    return Quality::Current().name;
}

void SettingsData::SetQuality(int level, bool save) {
    Quality::SetLevel(level);
    // Reads the level back from the engine, so that the corrected level is stored and not the
    // requested one.
    if (save) Preferences::SetInt(QualityKey, Quality());
    // A level beyond the list leaves the target frame rate as it was.
    if (Quality() < std::ssize(_extraQualitySettings)) {
        Runtime::Current().SetTargetFrameRate(_extraQualitySettings[Quality()]->TargetFrameRate);
    }
    // Raised last, so listeners already read the new level, and raised even when the level is the
    // same as before.
    QualityChanged.Raise();
}

AntialiasingMode SettingsData::AntialiasingMode() const {
    // The list may be shorter than the engine's levels: a level beyond it takes the last entry, since reading past the
    // end would hand the camera whatever lies in memory there.
    if (_extraQualitySettings.empty()) return ExtraQualitySettingsData().AntialiasingMode;
    return _extraQualitySettings[std::min(Quality(), int(_extraQualitySettings.size()) - 1)]->AntialiasingMode;
}

float SettingsData::PerformanceScore() const {
    const auto device = DeviceFigures::Measure();
    // Each figure is divided by a reference value, so 2048 MB, shader level 50 and 6 processors
    // give 100 * (2 + 1 + 1) = 400.
    return ScoreFactor * (float(device.graphicsMemoryMegabytes) / 1024.f + float(device.shaderLevel) / 50.f +
                          float(device.processorCount) / 6.f);
}

}  // namespace HarnodLib
