#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorId.h"

namespace Engine {

/// A way from one state to another, taken as soon as all its conditions hold.
struct AnimatorTransition {
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    struct Condition {
        std::size_t parameter;
        bool value;
    };

    /// States separated by commas; empty for any but the target.
    std::string from;
    std::string to;
    /// Parameters that must be set, or with a leading "not " clear, separated by commas.
    std::string when;
    /// The fraction of the clip that must have been played; 1 when there is no other condition.
    std::optional<float> after;
    float fade = 0.12f;

    // Worked out at load.
    std::vector<std::size_t> sources;
    std::size_t target = 0;
    std::vector<Condition> conditions;
};

/// A state machine over clips. It moves only the joints that its current clip has tracks for.
struct AnimatorLayer {
    static void Describe(TypeBuilder<AnimatorLayer>& type);

    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        /// The clip's track for each of the controller's joints, or null.
        std::vector<const AnimationTrack*> tracks;
    };

    /// In written order; the layer starts in the first.
    struct States : std::vector<State> {
        static void Describe(TypeBuilder<States>& type);
    };

    States states;
    std::vector<AnimatorTransition> transitions;
};

/// Chooses clips by boolean and trigger parameters. Further layers play over the first, so that arms can strike while
/// legs run.
class AnimatorController final : public DataAsset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    struct Parameter {
        AnimatorId id;
        bool isTrigger;
    };

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    std::optional<std::size_t> FindParameter(AnimatorId id) const;
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    /// Every joint that one of the clips moves.
    const std::vector<std::string>& Joints() const { return _joints; }

private:
    void OnLoad() override;
    void Link(AnimatorTransition& transition, const AnimatorLayer& layer) const;
    void LinkTracks();

    std::vector<std::string> _bools;
    std::vector<std::string> _triggers;
    AnimatorLayer::States _states;
    std::vector<AnimatorTransition> _transitions;
    std::vector<AnimatorLayer> _layers;
    std::vector<Parameter> _parameters;
    std::vector<std::string> _joints;
};

}  // namespace Engine
