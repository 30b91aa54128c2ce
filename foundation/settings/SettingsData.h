#pragma once

#include "engine/cameras/Camera.h"
#include "foundation/Foundation.h"

namespace HarnodLib {

class ChangeVolumesEventChannel;

/// What goes with a quality level besides the engine's own settings.
struct ExtraQualitySettingsData final : DataAsset {
    static void Describe(TypeBuilder<ExtraQualitySettingsData>& type);

    Engine::AntialiasingMode AntialiasingMode = AntialiasingMode::FastApproximate;
    int TargetFrameRate = 30;
};

/// The player's sound and music switches and the quality level, all kept in the preferences, and the legal links. The
/// first run picks a quality level by the device's score.
class SettingsData final : public DataAsset {
public:
    static void Describe(TypeBuilder<SettingsData>& type);

    /// Applies what is stored.
    void Init();

    bool SoundsEnabled() const;
    void SetSoundsEnabled(bool enabled);
    bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);

    int Quality() const;
    int MaxQuality() const;
    const std::string& QualityName() const;
    /// A level out of range gives the nearest valid one.
    void SetQuality(int level, bool save);
    void IncreaseQuality() { SetQuality(Quality() + 1, true); }
    void DescreaseQuality() { SetQuality(Quality() - 1, true); }
    /// Of the current level, or of the nearest one that has extra settings.
    Engine::AntialiasingMode AntialiasingMode() const;
    float PerformanceScore() const;

    const std::string& PrivacyUrl() const { return _privacyUrl; }
    const std::string& TermsUrl() const { return _termsUrl; }

    Event<> QualityChanged;

private:
    std::string _privacyUrl;
    std::string _termsUrl;
    std::vector<Ref<ExtraQualitySettingsData>> _extraQualitySettings;
    std::vector<float> _qualitiesRequiredScore;
    Ref<ChangeVolumesEventChannel> _changeVolumesEventChannel;
};

}  // namespace HarnodLib
