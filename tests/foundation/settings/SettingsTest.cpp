/*
 * Settings are loaded from content, and the tests check how a quality level or a switch reaches
 * its users: the stored preferences, the frame rate, a camera, a set of objects and the volume
 * channel. `Init` reads what is stored, or picks a level if nothing is, and applies it. Tests that
 * need a stored value therefore write it before they call `Init`.
 */
#include "engine/core/Preferences.h"
#include "foundation/FoundationTypes.h"
#include "foundation/audio/ChangeVolumesEventChannel.h"
#include "foundation/settings/SettingsData.h"
#include "tests/support/EngineTest.h"

namespace HarnodLib {
namespace {

class SettingsTest : public EngineTest {
protected:
    SettingsTest() {
        RegisterFoundationTypes();
        // Every device reaches a score of 1, and none a million. The top level has no extra settings.
        AddContent(R"(
            ChangeVolumesEventChannel Volumes: {}
            ExtraQualitySettingsData Low: {AntialiasingMode: None, TargetFrameRate: 25}
            ExtraQualitySettingsData Medium: {AntialiasingMode: FastApproximate, TargetFrameRate: 40}
            SettingsData Settings:
              extraQualitySettings: [Low, Medium]
              qualitiesRequiredScore: [0, 1, 1000000]
              changeVolumesEventChannel: Volumes
            Template View:
              Camera: {}
              UpdateCameraRendering: {gameSettings: Settings}
              QualityAdjustment: {gameSettings: Settings, qualityObjects: [Plain, Fancy]}
              children: {Plain: {}, Fancy: {}}
        )");
        settings = Content::Load<SettingsData>("Settings");
    }

    Ref<SettingsData> settings;
};

TEST_F(SettingsTest, TheFirstRunStoresTheHighestLevelThatTheDeviceReaches) {
    settings->Init();
    // The required scores are 0, 1 and 1000000, so index 1 is the last one reached. The frame rate
    // of 40 comes from Medium, the entry at that index.
    EXPECT_EQ(settings->Quality(), 1);
    EXPECT_EQ(Preferences::GetInt("quality", -1), 1);
    EXPECT_EQ(runtime->TargetFrameRate(), 40);
}

TEST_F(SettingsTest, AStoredLevelOutOfRangeOrWithoutExtraSettingsUsesTheNearest) {
    Preferences::SetInt("quality", -3);
    settings->Init();
    EXPECT_EQ(Preferences::GetInt("quality"), 0);
    EXPECT_EQ(settings->AntialiasingMode(), AntialiasingMode::None);

    Preferences::SetInt("quality", 99);
    settings->Init();
    // The corrected level is written back to the preferences, not just used.
    EXPECT_EQ(Preferences::GetInt("quality"), settings->MaxQuality());
    EXPECT_EQ(settings->AntialiasingMode(), AntialiasingMode::FastApproximate);
    // The top level borrows its antialiasing from Medium, but not its frame rate: 25 is still the
    // value that Low set in the first half.
    EXPECT_EQ(runtime->TargetFrameRate(), 25);
}

TEST_F(SettingsTest, TheCameraAndTheQualityObjectsFollowTheLevel) {
    const Camera& camera = Template<Camera>("View").Instantiate();
    // Joins the names of the active children, so a comparison with one name also shows that the
    // other child is inactive.
    const auto activeObjects = [&] {
        std::string names;
        for (const SceneObject* child : camera.Object().Children()) names += child->IsActive() ? child->Name() : "";
        return names;
    };
    settings->SetQuality(0, false);
    RunFrames();
    EXPECT_EQ(activeObjects(), "Plain");
    EXPECT_EQ(camera.Antialiasing(), AntialiasingMode::None);
    // No frame is run after this, so the camera and the objects have to change within the call.
    settings->IncreaseQuality();
    EXPECT_EQ(activeObjects(), "Fancy");
    EXPECT_EQ(camera.Antialiasing(), AntialiasingMode::FastApproximate);
    settings->IncreaseQuality();
    // The third level has no object in the list of two, and so neither is active.
    EXPECT_EQ(activeObjects(), "");
}

TEST_F(SettingsTest, TheStoredSwitchesMuteTheirGroupsAtTheStart) {
    settings->SetSoundsEnabled(false);
    std::vector<bool> mutes;
    auto& volumes = Content::Load<ChangeVolumesEventChannel>("Volumes");
    // Subscribing after the switch was set means that only what `Init` announces is recorded.
    // Sounds come first and are muted, then music, which was left on.
    for (auto* changed : {&volumes.SoundsVolumeChanged, &volumes.MusicVolumeChanged}) {
        changed->Subscribe(settings, [&](std::optional<float>, bool mute) { mutes.push_back(mute); });
    }
    settings->Init();
    EXPECT_THAT(mutes, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace HarnodLib
