/*
 * Sounds are played through event channels into a recording output, and the tests judge them by
 * the samples that come out. The fixture loads the clips, mixer groups and a scene with a listener
 * and an audio manager, then starts that scene. `Play` returns the key that a later stop needs,
 * and `Listen` measures a short stretch of the recording. Listening itself moves time on, so the
 * waits in the tests are chosen with that in mind.
 */
#include "engine/audio/AudioOutput.h"
#include "foundation/FoundationTypes.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/MusicPlayer.h"
#include "tests/support/EngineTest.h"

namespace HarnodLib {
namespace {

class AudioTest : public EngineTest {
protected:
    // The highest absolute sample of either channel, and zero if nothing was recorded.
    struct Loudness {
        int left = 0;
        int right = 0;
    };

    AudioTest() {
        RegisterFoundationTypes();
        ModuleOf<AudioOutput>().Open(AudioMode::Recording);
        AddContent(R"(
            Instrument Pipe: {}
            AudioClip Tone: {tracks: [{instrument: Pipe, notes: A4, step: 0.5}]}
            AudioInfo Beep: {clips: Tone}
            AudioInfo Hum: {clips: Tone, loop: true}
            AudioClip Drone: {tracks: [{instrument: Pipe, notes: A4, step: 12}]}
            AudioInfo Long: {clips: Drone}
            AudioClip Wait: {tracks: [{instrument: Pipe, notes: ". . . . . . . . . . . A4"}]}
            AudioInfo Late: {clips: Wait}
            AudioInfo LateAgain: {clips: Wait, loop: true}
            AudioMixerGroup Master: {volumeParameter: MasterVolume}
            AudioMixerGroup Effects: {parent: Master, volumeParameter: SfxVolume}
            AudioMixerGroup Music: {parent: Master, volumeParameter: MusicVolume}
            AudioMixer Mixer: {groups: [Master, Effects, Music]}
            AudioConfig Flat: {mixerGroup: Effects, spatialBlend: 0}
            AudioConfig Slow: {mixerGroup: Effects, spatialBlend: 0, pitch: 0.25}
            AudioConfig Placed: {mixerGroup: Effects, minDistance: 5}
            AudioEventChannel Effects:
            AudioEventChannel Music:
            ChangeVolumesEventChannel Volumes:
            Template Emitter: {AudioSource: , AudioEmitter: }
            Template Radio:
              MusicPlayer:
                {sequenceEnabled: true, minWaitInterval: 1, maxWaitInterval: 1, musicChannel: Music, audioConfig: Flat, gameMusic: Beep}
            Scene Studio:
              Manager:
                AudioListener:
                AudioManager:
                  {audioEmitterPrefab: Emitter, initialPoolSize: 4, audioMixer: Mixer, sfxEventChannel: Effects,
                   musicEventChannel: Music, changeVolumesEventChannel: Volumes})");
        runtime->Start("Studio");
        RunFrames();
    }

    static AudioKey Play(std::string_view sound, std::string_view config = "Flat", Vec3 position = {}) {
        return Effects().Play(Content::Find<AudioInfo>(sound), Content::Find<AudioConfig>(config), position);
    }
    static AudioEventChannel& Effects() { return Content::Load<AudioEventChannel>("Effects"); }

    /// Lets a change settle, and then listens for a tenth of a second.
    Loudness Listen() {
        // A call takes 0.2 seconds of run time, and only the second half of it is measured.
        RunFor(0.1);
        const auto& recording = ModuleOf<AudioOutput>().Recording();
        // Measuring starts at the present end of the recording. Left and right samples alternate,
        // hence the step of two.
        std::size_t i = recording.size();
        RunFor(0.1);
        Loudness loudness;
        for (; i < recording.size(); i += 2) {
            loudness = {std::max(loudness.left, std::abs(recording[i])),
                        std::max(loudness.right, std::abs(recording[i + 1]))};
        }
        return loudness;
    }
    /// The output is dithered by a step or two.
    bool IsSilent() { return Listen().left < 4; }
};

TEST_F(AudioTest, ALoopIsHeardUntilItIsMutedPausedOrStopped) {
    auto& volumes = Content::Load<ChangeVolumesEventChannel>("Volumes");
    const AudioKey key = Play("Hum");
    // The tone lasts half a second, so what is heard after two seconds comes from a later round of
    // the loop.
    RunFor(2);
    const int full = Listen().left;
    EXPECT_GT(full, 5000);

    volumes.ChangeSoundsVolume(std::nullopt, true);
    EXPECT_TRUE(IsSilent());
    // A given volume is heard although the flag is still true. The value 0.75 gives a tenth of the
    // full amplitude, which is 20 dB down, so the scale is not linear in amplitude.
    volumes.ChangeSoundsVolume(0.75f, true);
    EXPECT_NEAR(Listen().left, full / 10.0, full / 100.0);
    AudioListener::SetPaused(true);
    EXPECT_TRUE(IsSilent());
    AudioListener::SetPaused(false);
    EXPECT_FALSE(IsSilent());
    Effects().Stop(key);
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    Play("Beep", "Placed", {5, 0, 0});
    const Loudness near = Listen();
    EXPECT_GT(near.right, 2 * near.left);
    // Lets the first beep end, so that it does not add to the second.
    RunFor(1);
    Play("Beep", "Placed", {20, 0, 0});
    // The sound is at four times the minimum distance of 5, and a quarter of the loudness is left:
    // 5 / 20.
    EXPECT_NEAR(Listen().right, near.right / 4.0, near.right / 20.0);
}

TEST_F(AudioTest, ThePoolGrowsWithTheSoundsAndShrinksBackEvenWhenTheyOutlastTheirClips) {
    const auto& emitters = Scene::FindByName("Manager")->Children();
    // A sound that does not exist gives no key and uses none up, as the next key is still 0.
    EXPECT_EQ(Play("Missing"), std::nullopt);
    for (std::uint32_t key = 0; key < 18; ++key) {
        EXPECT_EQ(Play("Beep", "Slow"), key);
        // The checks run after keys 5, 11 and 17, when six sounds are playing at once.
        if (key % 6 < 5) continue;
        EXPECT_EQ(emitters.size(), 6);
        // At a pitch of 0.25 the half-second clip would sound for two seconds, yet the two extra
        // emitters are gone after 0.6. The clip's own length decides, not the slowed one.
        RunFor(0.6);
        EXPECT_EQ(emitters.size(), 4);
    }
}

// Stopping the first round partway must not keep the second from being heard.
TEST_F(AudioTest, AClipTooLongToKeepIsHeardEachTimeItIsPlayed) {
    for (int round = 0; round < 2; ++round) {
        const AudioKey key = Play("Long");
        EXPECT_FALSE(IsSilent());
        Effects().Stop(key);
        EXPECT_TRUE(IsSilent());
    }
}

TEST_F(AudioTest, AClipTooLongToKeepIsMadeAsItPlaysToItsEndAndRoundAgainIfItLoops) {
    for (const std::string_view sound : {"Late", "LateAgain"}) {
        SCOPED_TRACE(sound);
        const AudioKey key = Play(sound);
        EXPECT_TRUE(IsSilent());
        // Eleven rests come before the note, which sounds from second 11 to 12. The check above
        // took 0.2 seconds, so the next one measures from 11.0 to 11.1.
        RunFor(10.7);
        EXPECT_FALSE(IsSilent());
        RunFor(1);
        EXPECT_TRUE(IsSilent());
        // The last check ended at 12.3, so this one measures from 23.2 to 23.3. The looping clip
        // is then at the note of its second round, which began at 12.
        RunFor(10.8);
        EXPECT_EQ(IsSilent(), sound == "Late");
        Effects().Stop(key);
    }
}

// The beep lasts 0.5 seconds and the wait is fixed at 1, so the second beep starts at about 1.5.
// The checks begin at about 0, 0.8 and 1.6.
TEST_F(AudioTest, MusicGoesOnAfterAPauseUnlessItWasStopped) {
    MusicPlayer& radio = Template<MusicPlayer>("Radio").Instantiate();
    EXPECT_FALSE(IsSilent());
    RunFor(0.6);
    EXPECT_TRUE(IsSilent());
    RunFor(0.6);
    EXPECT_FALSE(IsSilent());
    radio.Stop();
    // Ten checks take two seconds, longer than a whole round of beep and wait.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(IsSilent());
}

}  // namespace
}  // namespace HarnodLib
