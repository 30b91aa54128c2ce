/*
 * Turns written notes into frequencies, and recipes into 16-bit mono samples. A `Synthesiser` runs
 * one `Mix` through the whole recipe to find its loudest sample, then starts a second one, which
 * `Read` scales and hands out. A `Mix` sums one `VoiceMixer` for each note and adds the echo. All
 * of them only move forward and keep their own positions, so stretches must follow one another
 * from the first sample without gaps.
 */
#include "engine/audio/Recipe.h"

#include "engine/content/ContentNode.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

constexpr float SampleSeconds = 1.f / Recipe::SampleRate;
/// Pitch and envelope are worked out once for this many samples.
constexpr int BlockSize = 16;
// Must stay a power of two, because `Sine` wraps its index with a bit mask.
constexpr int TableSize = 2048;
constexpr float PunchSeconds = 0.02f;
/// Samples mixed at a time.
constexpr std::size_t StretchSize = 4096;

// A letter's place in `scale` is its semitones above C, the blanks standing for the black keys.
// "A4" gives 9 + 0 + 48 - 57 = 0, so 440 Hz; "C4" gives -9, about 261.6 Hz.
float ReadPitch(std::string_view name, const ContentNode& where) {
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t letter = name.empty() ? std::string_view::npos : scale.find(name[0]);
    // 1 for a sharp, -1 for a flat and otherwise 0. Either sign moves the start of the octave from
    // the second character to the third.
    const int accidental = name.size() < 2 ? 0 : (name[1] == '#') - (name[1] == 'b');
    const auto octave =
        letter == std::string_view::npos ? std::nullopt : ParseNumber<int>(name.substr(accidental ? 2 : 1));
    // The octave is dereferenced below, so this relies on `Fail` not returning.
    if (!octave || *octave < 0 || *octave > 9) where.Fail(fmt::format("'{}' is not a note", name));
    const int aboveConcertPitch = static_cast<int>(letter) + accidental + 12 * *octave - 57;
    return 440.f * std::exp2(static_cast<float>(aboveConcertPitch) / 12.f);
}

// "C4 - . E4+G4" gives C4 at step 0 for two steps, a rest, then E4 and G4 together at step 3, four
// steps in all.
Phrase ReadPhrase(const ContentNode& node) {
    Phrase phrase;
    for (const std::string_view untrimmed : Split(node.AsText(), ' ')) {
        const std::string_view word = Trim(untrimmed);
        if (word.empty() || word == "|") continue;
        if (word == "-") {
            // Lengthens just the notes that end where the phrase does so far, so a whole chord is
            // held. After a rest none match, and "-" is one more step of silence.
            for (Phrase::Note& note : phrase.notes) note.steps += note.firstStep + note.steps == phrase.steps;
        } else if (word != ".") {
            // The notes of a chord share a first step, since the count goes up once for each word.
            for (const std::string_view name : Split(word, '+'))
                phrase.notes.push_back({phrase.steps, 1, ReadPitch(name, node)});
        }
        ++phrase.steps;
    }
    return phrase;
}

// Takes whole turns, not radians, and wraps: 1.25 turns is index 2560, masked to 512, a quarter
// turn. The table is made on the first call, which the language keeps to one thread.
float Sine(float turns) {
    static const auto table = [] {
        std::array<float, TableSize> values{};
        for (int i = 0; i < TableSize; ++i) values[i] = std::sin(2.f * Pi * static_cast<float>(i) / TableSize);
        return values;
    }();
    return table[static_cast<int>(turns * TableSize) & (TableSize - 1)];
}

// Falls to 1/e, about 0.37, after `secondsToThird`. Zero means no fade, and is kept out of the
// division.
float Fade(float time, float secondsToThird) {
    return secondsToThird > 0.f ? std::exp(-time / secondsToThird) : 1.f;
}

// The release factor stays at 1 until the note's end: with 0.5 seconds and a release of 0.04, it
// is 0.5 at 0.52 seconds. Attack and release are divisors, which is why `Instrument` checks that
// they are above 0.
float Envelope(const Recipe::Voice& voice, float time) {
    const Timbre& timbre = *voice.timbre;
    return voice.volume * Clamp01(time / timbre.attack) * Fade(time, timbre.decay) *
           Clamp01((voice.seconds + timbre.release - time) / timbre.release);
}

/// One note as it is mixed in, a stretch of samples at a time.
class VoiceMixer {
public:
    /// `random` is where the note's hiss starts; it is left where the next note's starts.
    VoiceMixer(const Recipe::Voice& voice, std::size_t sampleCount, RandomGenerator& random)
        : _voice(&voice),
          _first(static_cast<std::size_t>(voice.start * Recipe::SampleRate)),
          _end(std::min(sampleCount, _first + static_cast<std::size_t>((voice.seconds + voice.timbre->release) *
                                                                       Recipe::SampleRate))),
          _next(_first),
          _random(random) {
        // Moves the shared generator past the values this note will draw, one for each sample,
        // after `_random` has copied its state. The notes can then be mixed side by side in
        // stretches and still have the same hiss.
        for (std::size_t i = _first; voice.timbre->noise > 0.f && i < _end; ++i) random.Value();
    }

    /// Adds the note to the samples from `offset` on.
    void MixInto(std::span<float> samples, std::size_t offset) {
        const Recipe::Voice& voice = *_voice;
        const Timbre& timbre = *voice.timbre;
        // A note that begins after this stretch, or is already over, skips the loop. Within it
        // `_next` is never below `offset`, provided that the stretches are consecutive.
        const std::size_t stop = std::min(_end, offset + samples.size());
        while (_next < stop) {
            // Blocks are counted from the note's start, not the stretch's, so that cutting a block
            // in two changes nothing. With `_first` at 100 and `_next` at 4096, the block began at
            // 4084 and is worked out again from there.
            const std::size_t block = _first + (_next - _first) / BlockSize * BlockSize;
            const float time = static_cast<float>(block - _first) * SampleSeconds;
            const float semitones = voice.slide * Clamp01(time / voice.seconds) +
                                    timbre.punch * Fade(time, PunchSeconds) +
                                    timbre.vibrato * Sine(time * timbre.vibratoRate);
            // Turns for each sample: 440 Hz gives 0.01375, which leaves room for about 32
            // harmonics below the limit of 0.45.
            const float advance = voice.hertz * std::exp2(semitones / 12.f) * SampleSeconds;
            const float overtones = Fade(time, timbre.mellowing);
            // Overtones above half the sample rate would fold back as harsh, unrelated pitches.
            const std::size_t audible = std::min<std::size_t>(timbre.harmonics.size(), ToInt(0.45f / advance));
            // The coefficient of a one-pole low-pass filter at the note's pitch, held to 1 so that
            // the filter cannot overshoot. A lower cutoff lets less noise through, and
            // `hissVolume` makes up for that.
            const float cutoff = std::min(1.f, 2.f * Pi * advance);
            const float hissVolume = timbre.noise / std::sqrt(cutoff);
            const float from = Envelope(voice, time);
            const float to = Envelope(voice, time + BlockSize * SampleSeconds);

            for (; _next < std::min(stop, block + BlockSize); ++_next) {
                float sample = 0.f;
                for (std::size_t n = 0; n < audible; ++n) {
                    sample +=
                        timbre.harmonics[n] * (n > 0 ? overtones : 1.f) * Sine(_phase * static_cast<float>(n + 1));
                }
                if (timbre.noise > 0.f) {
                    // `_hiss` is the noise with its highs removed, and `_rumble` follows it at a
                    // quarter of the rate. Their difference is a band around the note's pitch.
                    _hiss += (_random.Value() * 2.f - 1.f - _hiss) * cutoff;
                    _rumble += (_hiss - _rumble) * cutoff * 0.25f;
                    sample += (_hiss - _rumble) * hissVolume;
                }
                // Gliding between the envelope's values at the block's two ends avoids a step in
                // volume every 16 samples.
                samples[_next - offset] += sample * Lerp(from, to, static_cast<float>(_next - block) / BlockSize);
                _phase += advance;
                // Dropping whole turns keeps the phase precise in long notes. Each harmonic
                // multiplies it by a whole number, so none of them jumps.
                _phase -= std::floor(_phase);
            }
        }
    }

private:
    const Recipe::Voice* _voice;
    std::size_t _first;
    std::size_t _end;
    std::size_t _next;
    RandomGenerator _random;
    float _phase = 0.f;
    float _hiss = 0.f;
    float _rumble = 0.f;
};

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

/// The sum of a recipe's notes and its echo, a stretch at a time, before it is scaled.
class Synthesiser::Mix {
public:
    explicit Mix(const Recipe& recipe)
        : _recipe(recipe), _echoes(static_cast<std::size_t>(recipe.echoSeconds * Recipe::SampleRate)) {
        RandomGenerator random;
        _mixers.reserve(recipe.voices.size());
        // One generator passes through all the notes in order, so reordering the voices changes
        // their hiss.
        for (const Recipe::Voice& voice : recipe.voices) _mixers.emplace_back(voice, recipe.SampleCount(), random);
    }

    /// The next samples, at most `StretchSize` of them.
    void Next(std::span<float> samples) {
        std::ranges::fill(samples, 0.f);
        for (VoiceMixer& mixer : _mixers) mixer.MixInto(samples, _offset);
        const std::size_t delay = _echoes.size();
        for (std::size_t i = 0; i < samples.size() && delay > 0; ++i) {
            const std::size_t at = _offset + i;
            // A ring that holds the output from `delay` samples ago. What is written back includes
            // the echo, so echoes repeat: at a volume of 0.5, a click returns at 0.5, then 0.25.
            // No echo time means an empty ring, and the loop is skipped.
            float& echo = _echoes[at % delay];
            if (at >= delay) samples[i] += echo * _recipe.echoVolume;
            echo = samples[i];
        }
        _offset += samples.size();
    }

private:
    const Recipe& _recipe;
    std::vector<VoiceMixer> _mixers;
    std::vector<float> _echoes;
    std::size_t _offset = 0;
};

Synthesiser::Synthesiser(Recipe recipe)
    : _recipe(std::make_unique<const Recipe>(std::move(recipe))), _stretch(StretchSize) {
    // The mix is made twice rather than kept whole in floats: first to find its loudest sample, then to scale it by
    // that. A piece of music would otherwise need twice its own size again while it is made.
    float loudest = 1e-6f;
    Mix mix(*_recipe);
    const std::size_t sampleCount = _recipe->SampleCount();
    for (std::size_t offset = 0; offset < sampleCount; offset += StretchSize) {
        const std::span samples = std::span(_stretch).first(std::min(StretchSize, sampleCount - offset));
        mix.Next(samples);
        for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    }
    // With a peak of 0.7 and a loudest sample of 1.4, the gain is about 16383. The tiny starting
    // value of `loudest` keeps a silent recipe from dividing by zero.
    _gain = Clamp01(_recipe->peak) * 32767.f / loudest;
    Restart();
}

// Defaulted here because `Mix` is incomplete in the header, where its `unique_ptr` could not
// destroy it.
Synthesiser::Synthesiser(Synthesiser&&) noexcept = default;
Synthesiser& Synthesiser::operator=(Synthesiser&&) noexcept = default;
Synthesiser::~Synthesiser() = default;

// Returns 0 once the recipe is used up, until `Restart` is called.
std::size_t Synthesiser::Read(std::span<std::int16_t> samples) {
    constexpr float fadeOutSamples = 0.01f * Recipe::SampleRate;
    const std::size_t sampleCount = _recipe->SampleCount();
    const std::size_t count = std::min(samples.size(), sampleCount - _next);
    for (std::size_t done = 0; done < count;) {
        const std::span mixed = std::span(_stretch).first(std::min(StretchSize, count - done));
        _mix->Next(mixed);
        for (const float sample : mixed) {
            // The last 320 samples run down to exactly 0 at the final one; 160 before it the
            // factor is 0.5. It depends on the place in the recipe, not in this call.
            const float fadeOut = Clamp01(static_cast<float>(sampleCount - 1 - _next) / fadeOutSamples);
            samples[done++] = static_cast<std::int16_t>(sample * _gain * fadeOut);
            ++_next;
        }
    }
    return count;
}

// A mix cannot go back, so a new one is built.
void Synthesiser::Restart() {
    _mix = std::make_unique<Mix>(*_recipe);
    _next = 0;
}

std::vector<std::int16_t> Recipe::Synthesise() const {
    Synthesiser synthesiser(*this);
    std::vector<std::int16_t> samples(SampleCount());
    synthesiser.Read(samples);
    return samples;
}

}  // namespace Engine
