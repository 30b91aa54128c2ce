#pragma once

#include <map>

#include "engine/content/DataAsset.h"
#include "engine/rendering/Curve.h"

namespace Engine {

/// How one joint departs from its rest pose over a clip. Turns are Euler angles, so they may go round more than once.
struct AnimationTrack {
    static void Describe(TypeBuilder<AnimationTrack>& type);

    Curve<Vec3> move;
    Curve<Vec3> turn;
    Curve<Vec3> scale;
};

/// Calls the method of that name on every component of the animator's object that has one.
struct AnimationEvent {
    static void Describe(TypeBuilder<AnimationEvent>& type);

    float at = 0.f;
    std::string call;
    std::optional<int> argument;
};

/// A movement of named joints, with the moments at which it acts. Places within it are fractions of its length.
class AnimationClip final : public DataAsset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    float length = 1.f;
    bool loop = false;
    /// Eases into and out of every key.
    bool smooth = true;
    std::map<std::string, AnimationTrack> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;

private:
    void OnLoad() override;
};

}  // namespace Engine
