/*
 * Checks that a sound synthesised in pieces equals the same sound made in one go, and that a
 * streaming voice plays its queue in order. The device tests pull the mix themselves through
 * Render, so playback advances by the samples they ask for and needs no waiting.
 */
#include <gtest/gtest.h>

#include "engine/audio/Recipe.h"
#include "engine/audio/SoundDevice.h"

namespace Engine {
namespace {

Recipe HissingChordWithAnEcho() {
    const auto reed =
        std::make_shared<const Timbre>(Timbre{.harmonics = {1.f, 0.5f, 0.25f}, .noise = 0.3f, .decay = 0.4f});
    Recipe recipe{.seconds = 1.5f, .echoSeconds = 0.13f, .echoVolume = 0.4f};
    for (const float hertz : {220.f, 277.f, 330.f})
        recipe.voices.push_back({reed, hertz / 1000.f, 0.8f, hertz, 1.f, 2.f});
    return recipe;
}

TEST(SynthesiserTest, PiecesOfAnySizeAndARestartGiveTheWholeSoundsSamples) {
    const Recipe recipe = HissingChordWithAnEcho();
    const std::vector<std::int16_t> whole = recipe.Synthesise();
    ASSERT_EQ(whole.size(), recipe.SampleCount());
    // Guards against comparing silence with silence; a 16-bit sample goes up to 32767.
    ASSERT_GT(*std::ranges::max_element(whole), 20000);

    Synthesiser synthesiser(recipe);
    for (int round = 0; round < 2; ++round) {
        std::vector<std::int16_t> pieces;
        // The sizes lie just beside 16 and 4096 and add up to 18226 samples, so pieces begin at
        // uneven places.
        for (const std::size_t size : {1, 15, 17, 4095, 4097, 10000, 1}) {
            std::vector<std::int16_t> piece(size);
            // Read returns how many samples it wrote, which may be fewer than the piece holds near
            // the end.
            piece.resize(synthesiser.Read(piece));
            pieces.insert(pieces.end(), piece.begin(), piece.end());
        }
        std::vector<std::int16_t> rest(whole.size());
        rest.resize(synthesiser.Read(rest));
        pieces.insert(pieces.end(), rest.begin(), rest.end());
        EXPECT_EQ(pieces, whole) << "round " << round;
        EXPECT_EQ(synthesiser.Read(rest), 0);
        // The second round must repeat the first exactly, the noise in the timbre included.
        synthesiser.Restart();
    }
}

int Loudest(std::span<const std::int16_t> samples) {
    int loudest = 0;
    // Widened to int, since the negation of -32768 does not fit 16 bits. An empty span gives 0.
    for (const std::int16_t sample : samples) loudest = std::max(loudest, std::abs(int(sample)));
    return loudest;
}

TEST(SoundDeviceTest, AStreamingVoicePlaysItsPiecesInTurnAndGoesOnAfterRunningDry) {
    const auto device = SoundDevice::Open(true);
    ASSERT_TRUE(device);
    const std::vector<std::int16_t> tone = [] {
        // A tenth of a second, so the two pieces queued below last 0.2 seconds.
        std::vector<std::int16_t> samples(Recipe::SampleRate / 10);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::int16_t(20000 * std::sin(0.1 * double(i)));
        return samples;
    }();
    const SoundDevice::Voice voice = device->AddStreamingVoice();
    device->Queue(voice, tone);
    device->Queue(voice, tone);
    EXPECT_EQ(device->PiecesAhead(voice), 2);
    device->SetPlaying(voice, true);

    // Left and right by turns: a little more than a piece, since the resampler lags by a few samples.
    std::vector<std::int16_t> mix(2 * SoundDevice::LoopbackRate * 12 / 100);
    // This renders 0.12 seconds: the first piece is used up and the second, now playing, still
    // counts as ahead.
    device->Render(mix);
    EXPECT_GT(Loudest(mix), 5000);
    EXPECT_EQ(device->PiecesAhead(voice), 1);
    device->Render(mix);
    // The render before this one reaches 0.24 seconds and so drains the queue. This one overwrites
    // the buffer with what follows the end, which must be silent.
    device->Render(mix);
    EXPECT_LT(Loudest(mix), 10);
    EXPECT_EQ(device->PiecesAhead(voice), 0);
    EXPECT_TRUE(device->HasEnded(voice));

    // The voice was never told to stop, so a new piece is enough to make it sound again.
    device->Queue(voice, tone);
    EXPECT_FALSE(device->HasEnded(voice));
    device->Render(std::span(mix).first(mix.size() / 2));
    EXPECT_GT(Loudest(std::span(mix).first(mix.size() / 2)), 5000);
    device->RemoveVoice(voice);
}

}  // namespace
}  // namespace Engine
