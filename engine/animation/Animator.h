#pragma once

#include "engine/animation/LayerPlayer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Plays a controller on the joints below its object, in game time and with or without graphics. Each event of a clip
/// fires exactly once for every pass, however long the frame; a clip that is fading out fires none. Disabling it
/// forgets its states and parameters.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    // A parameter that the controller does not have is ignored, since characters share code but not all their moves.
    bool GetBool(AnimatorId parameter) const;
    void SetBool(AnimatorId parameter, bool value);
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorId parameter) { SetBool(parameter, true); }
    void ResetTrigger(AnimatorId parameter) { SetBool(parameter, false); }

    const std::string& StateName(std::size_t layer = 0) const;

private:
    friend class Animators;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1.f};
    };
    /// Each joint fades on its own, so a change in one layer does not hold up the joints of another.
    struct Joint {
        Ref<SceneObject> object;
        Pose rest;
        Pose shown;
        Pose fadeStart;
        const AnimationTrack* track = nullptr;
        float fadeTime = 0.f;
        float fadeLeft = 0.f;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Prepare();
    void FindJoints();
    void Advance(float seconds);
    void MoveJoint(std::size_t index, float seconds, float fade);
    void Send(const AnimationEvent& event);

    Ref<AnimatorController> _controller;
    float _speed = 1.f;
    std::vector<ParameterValue> _parameters;
    std::vector<LayerPlayer> _layers;
    std::vector<Joint> _joints;
};

}  // namespace Engine
