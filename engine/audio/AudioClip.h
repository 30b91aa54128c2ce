#pragma once

#include "engine/audio/Recipe.h"

namespace Engine {

/// A sound or a piece of music, written as tracks of notes. At the default tempo a beat is a second.
class AudioClip final : public DataAsset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// In seconds.
    float Length() const { return _recipe.seconds; }
    const Recipe& GetRecipe() const { return _recipe; }

private:
    void OnLoad() override;

    std::vector<Track> _tracks;
    float _tempo = 60.f;
    float _peak = 0.7f;
    float _echoBeats = 0.f;
    float _echoVolume = 0.25f;
    Recipe _recipe;
};

}  // namespace Engine
