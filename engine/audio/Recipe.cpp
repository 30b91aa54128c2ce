#include "engine/audio/Recipe.h"

#include "engine/content/ContentNode.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

constexpr float SampleSeconds = 1.f / Recipe::SampleRate;
/// Pitch and envelope are worked out once for this many samples.
constexpr int BlockSize = 16;
constexpr int TableSize = 2048;
constexpr float PunchSeconds = 0.02f;

float ReadPitch(std::string_view name, const ContentNode& where) {
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t letter = name.empty() ? std::string_view::npos : scale.find(name[0]);
    const int accidental = name.size() < 2 ? 0 : (name[1] == '#') - (name[1] == 'b');
    const auto octave =
        letter == std::string_view::npos ? std::nullopt : ParseNumber<int>(name.substr(accidental ? 2 : 1));
    if (!octave || *octave < 0 || *octave > 9) where.Fail(fmt::format("'{}' is not a note", name));
    const int aboveConcertPitch = static_cast<int>(letter) + accidental + 12 * *octave - 57;
    return 440.f * std::exp2(static_cast<float>(aboveConcertPitch) / 12.f);
}

Phrase ReadPhrase(const ContentNode& node) {
    Phrase phrase;
    for (const std::string_view untrimmed : Split(node.AsText(), ' ')) {
        const std::string_view word = Trim(untrimmed);
        if (word.empty() || word == "|") continue;
        if (word == "-") {
            for (Phrase::Note& note : phrase.notes) note.steps += note.firstStep + note.steps == phrase.steps;
        } else if (word != ".") {
            for (const std::string_view name : Split(word, '+'))
                phrase.notes.push_back({phrase.steps, 1, ReadPitch(name, node)});
        }
        ++phrase.steps;
    }
    return phrase;
}

float Sine(float turns) {
    static const auto table = [] {
        std::array<float, TableSize> values{};
        for (int i = 0; i < TableSize; ++i) values[i] = std::sin(2.f * Pi * static_cast<float>(i) / TableSize);
        return values;
    }();
    return table[static_cast<int>(turns * TableSize) & (TableSize - 1)];
}

float Fade(float time, float secondsToThird) {
    return secondsToThird > 0.f ? std::exp(-time / secondsToThird) : 1.f;
}

float Envelope(const Recipe::Voice& voice, float time) {
    const Timbre& timbre = *voice.timbre;
    return voice.volume * Clamp01(time / timbre.attack) * Fade(time, timbre.decay) *
           Clamp01((voice.seconds + timbre.release - time) / timbre.release);
}

void Mix(const Recipe::Voice& voice, std::vector<float>& samples, RandomGenerator& random) {
    const Timbre& timbre = *voice.timbre;
    const auto first = static_cast<std::size_t>(voice.start * Recipe::SampleRate);
    const auto count = static_cast<std::size_t>((voice.seconds + timbre.release) * Recipe::SampleRate);
    const std::size_t end = std::min(samples.size(), first + count);
    float phase = 0.f;
    float hiss = 0.f;
    float rumble = 0.f;
    for (std::size_t block = first; block < end; block += BlockSize) {
        const float time = static_cast<float>(block - first) * SampleSeconds;
        const float semitones = voice.slide * Clamp01(time / voice.seconds) + timbre.punch * Fade(time, PunchSeconds) +
                                timbre.vibrato * Sine(time * timbre.vibratoRate);
        const float advance = voice.hertz * std::exp2(semitones / 12.f) * SampleSeconds;
        const float overtones = Fade(time, timbre.mellowing);
        // Overtones above half the sample rate would fold back as harsh, unrelated pitches.
        const std::size_t audible = std::min<std::size_t>(timbre.harmonics.size(), ToInt(0.45f / advance));
        const float cutoff = std::min(1.f, 2.f * Pi * advance);
        const float hissVolume = timbre.noise / std::sqrt(cutoff);
        const float from = Envelope(voice, time);
        const float to = Envelope(voice, time + BlockSize * SampleSeconds);

        for (std::size_t i = block; i < std::min(end, block + BlockSize); ++i) {
            float sample = 0.f;
            for (std::size_t n = 0; n < audible; ++n) {
                sample += timbre.harmonics[n] * (n > 0 ? overtones : 1.f) * Sine(phase * static_cast<float>(n + 1));
            }
            if (timbre.noise > 0.f) {
                hiss += (random.Value() * 2.f - 1.f - hiss) * cutoff;
                rumble += (hiss - rumble) * cutoff * 0.25f;
                sample += (hiss - rumble) * hissVolume;
            }
            samples[i] += sample * Lerp(from, to, static_cast<float>(i - block) / BlockSize);
            phase += advance;
            phase -= std::floor(phase);
        }
    }
}

}  // namespace

void Instrument::Describe(TypeBuilder<Instrument>& type) {
    type.Field("harmonics", &Instrument::harmonics)
        .Field("noise", &Instrument::noise)
        .Field("attack", &Instrument::attack)
        .Field("decay", &Instrument::decay)
        .Field("release", &Instrument::release)
        .Field("mellowing", &Instrument::mellowing)
        .Field("punch", &Instrument::punch)
        .Field("vibrato", &Instrument::vibrato)
        .Field("vibratoRate", &Instrument::vibratoRate)
        .Check([](const Instrument& self) { return self.attack > 0.f && self.release > 0.f; },
               "attack and release must be above 0, or the notes would click");
}

void Phrase::Describe(TypeBuilder<Phrase>& type) {
    type.ReadWith(ReadPhrase);
}

void Track::Describe(TypeBuilder<Track>& type) {
    type.Field("instrument", &Track::instrument, Required{})
        .Field("notes", &Track::notes, Required{})
        .Field("step", &Track::step)
        .Field("volume", &Track::volume)
        .Field("slide", &Track::slide)
        .Field("start", &Track::start)
        .Field("repeat", &Track::repeat)
        .Check([](const Track& self) { return self.step > 0.f && self.start >= 0.f; },
               "step must be above 0, and start not below");
}

std::vector<std::int16_t> Recipe::Synthesise() const {
    std::vector<float> mixed(static_cast<std::size_t>(seconds * SampleRate) + 1);
    RandomGenerator random;
    for (const Voice& voice : voices) Mix(voice, mixed, random);

    const auto delay = static_cast<std::size_t>(echoSeconds * SampleRate);
    for (std::size_t i = delay; delay > 0 && i < mixed.size(); ++i) mixed[i] += mixed[i - delay] * echoVolume;

    float loudest = 1e-6f;
    for (const float sample : mixed) loudest = std::max(loudest, std::abs(sample));
    const float gain = Clamp01(peak) * 32767.f / loudest;
    constexpr float fadeOutSamples = 0.01f * SampleRate;
    std::vector<std::int16_t> samples(mixed.size());
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        const float fadeOut = Clamp01(static_cast<float>(mixed.size() - 1 - i) / fadeOutSamples);
        samples[i] = static_cast<std::int16_t>(mixed[i] * gain * fadeOut);
    }
    return samples;
}

}  // namespace Engine
