#pragma once

#include "engine/content/DataAsset.h"

namespace Engine {

/// How a note sounds.
struct Timbre {
    std::vector<float> harmonics{1.f};  ///< The strength of the fundamental and of each overtone.
    float noise = 0.f;                  ///< Hiss, filtered to follow the note's pitch.
    float attack = 0.004f;              ///< Seconds to full strength.
    float decay = 0.f;                  ///< Seconds in which it fades to a third; 0 holds the note.
    float release = 0.04f;              ///< Seconds to silence after the note's end.
    float mellowing = 0.f;              ///< Seconds in which the overtones fade to a third; 0 keeps them.
    float punch = 0.f;                  ///< Semitones too high at the start, gone within a few hundredths of a second.
    float vibrato = 0.f;                ///< Semitones.
    float vibratoRate = 6.f;
};

class Instrument final : public DataAsset, public Timbre {
public:
    static void Describe(TypeBuilder<Instrument>& type);
};

/// Notes in equal steps, written as words: "C4", "F#3", a chord "C4+E4", "-" to hold the last one for another step,
/// "." for a rest, and "|" as a bar line that takes no time.
struct Phrase {
    static void Describe(TypeBuilder<Phrase>& type);

    struct Note {
        int firstStep;
        int steps;
        float hertz;
    };

    std::vector<Note> notes;
    int steps = 0;
};

/// One instrument's share of a sound. Times are in beats.
struct Track {
    static void Describe(TypeBuilder<Track>& type);

    Ref<Instrument> instrument;
    Phrase notes;
    float step = 1.f;
    float volume = 1.f;
    float slide = 0.f;  ///< Semitones by which each note glides.
    float start = 0.f;
    int repeat = 1;
};

/// Everything needed to make a sound's samples. It refers to nothing, so any thread may synthesise it.
struct Recipe {
    static constexpr int SampleRate = 32000;

    struct Voice {
        std::shared_ptr<const Timbre> timbre;
        float start;
        float seconds;
        float hertz;
        float volume;
        float slide;
    };

    /// Mono samples whose loudest is at `peak` of full scale, so that a sound cannot clip.
    std::vector<std::int16_t> Synthesise() const;
    std::size_t SampleCount() const { return static_cast<std::size_t>(seconds * SampleRate) + 1; }

    std::vector<Voice> voices;
    float seconds = 0.f;
    float peak = 0.7f;
    float echoSeconds = 0.f;
    float echoVolume = 0.f;
};

/// Makes a recipe's samples in order, as many at a time as are asked for, so that a long piece need not be held whole.
/// The samples are those of `Recipe::Synthesise`, however they are asked for.
class Synthesiser {
public:
    /// Goes through the whole mix once to find its loudest sample, which takes as long as making it.
    explicit Synthesiser(Recipe recipe);
    Synthesiser(Synthesiser&&) noexcept;
    Synthesiser& operator=(Synthesiser&&) noexcept;
    ~Synthesiser();

    /// Fills the samples on from where the last call stopped, and returns how many there were left to fill them with.
    std::size_t Read(std::span<std::int16_t> samples);
    /// Goes back to the first sample.
    void Restart();

private:
    class Mix;

    /// Where the mix refers to it, whichever synthesiser holds it.
    std::unique_ptr<const Recipe> _recipe;
    std::unique_ptr<Mix> _mix;
    std::vector<float> _stretch;
    float _gain = 0.f;
    std::size_t _next = 0;
};

}  // namespace Engine
