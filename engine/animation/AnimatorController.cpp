/*
 * Turns a controller's written names into indices and track pointers at load, so that playing
 * needs no lookup by name. OnLoad lists the parameters and gathers the layers first, then has Link
 * resolve each transition within its own layer, and ends with LinkTracks, which lays out the
 * joints. An unknown name, a layer without states or too many layers makes it throw.
 */
#include "engine/animation/AnimatorController.h"

namespace Engine {
namespace {

// Counts the base layer too. A layer's index becomes a bit in the 32 bits of
// `ParameterValue::usedBy`, so this may not exceed 32.
constexpr std::size_t MaxLayers = 8;

// The items are views into `text`, which must outlive them. Blank text gives none, which for
// `from` means any state.
std::vector<std::string_view> Items(std::string_view text) {
    if (Trim(text).empty()) return {};
    auto items = Split(text, ',');
    for (std::string_view& item : items) item = Trim(item);
    return items;
}

std::size_t StateIndex(const AnimatorLayer& layer, std::string_view name) {
    const auto found = std::ranges::find(layer.states, name, &AnimatorLayer::State::name);
    if (found == layer.states.end()) throw std::runtime_error(fmt::format("there is no state \"{}\"", name));
    return std::size_t(found - layer.states.begin());
}

}  // namespace

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    // Progress ends at 1, so a clip that does not loop would never reach a larger `after`.
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to, Required{})
        .Field("when", &AnimatorTransition::when)
        .Field("after", &AnimatorTransition::after)
        .Field("fade", &AnimatorTransition::fade)
        .Check([](const AnimatorTransition& way) { return !way.after || (*way.after >= 0.f && *way.after <= 1.f); },
               "after must be from 0 to 1");
}

void AnimatorLayer::States::Describe(TypeBuilder<States>& type) {
    type.ReadWith([](const ContentNode& node) {
        States states;
        for (const ContentNode& entry : node.AsMap()) {
            states.push_back({entry.key, Content::Read<Ref<AnimationClip>>(entry), {}});
        }
        return states;
    });
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
    type.Field("states", &AnimatorLayer::states, Required{}).Field("transitions", &AnimatorLayer::transitions);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("bools", &AnimatorController::_bools)
        .Field("triggers", &AnimatorController::_triggers)
        .Field("states", &AnimatorController::_states, Required{})
        .Field("transitions", &AnimatorController::_transitions)
        .Field("layers", &AnimatorController::_layers);
}

// Bools are listed before triggers, so a name given as both is found as the bool.
std::optional<std::size_t> AnimatorController::FindParameter(AnimatorId id) const {
    const auto found = std::ranges::find(_parameters, id, &Parameter::id);
    if (found == _parameters.end()) return std::nullopt;
    return found - _parameters.begin();
}

void AnimatorController::OnLoad() {
    for (const std::string& name : _bools) _parameters.push_back({AnimatorId(name), false});
    for (const std::string& name : _triggers) _parameters.push_back({AnimatorId(name), true});
    // The top-level states and transitions become layer 0, ahead of the written layers; the moves
    // give up both fields.
    _layers.insert(_layers.begin(), {std::move(_states), std::move(_transitions)});
    if (_layers.size() > MaxLayers) throw std::runtime_error(fmt::format("there may be {} layers at most", MaxLayers));
    for (AnimatorLayer& layer : _layers) {
        // A LayerPlayer starts in state 0 and indexes the states without a check.
        if (layer.states.empty()) throw std::runtime_error("a layer needs a state");
        for (AnimatorTransition& transition : layer.transitions) Link(transition, layer);
    }
    LinkTracks();
}

void AnimatorController::Link(AnimatorTransition& transition, const AnimatorLayer& layer) const {
    transition.target = StateIndex(layer, transition.to);
    for (const std::string_view name : Items(transition.from)) transition.sources.push_back(StateIndex(layer, name));
    // "armed, not moving" becomes two conditions: armed must be true and moving false.
    for (std::string_view name : Items(transition.when)) {
        constexpr std::string_view Negation = "not ";
        const bool isNegated = name.starts_with(Negation);
        if (isNegated) name.remove_prefix(Negation.size());
        const auto parameter = FindParameter(AnimatorId(name));
        if (!parameter) throw std::runtime_error(fmt::format("there is no parameter \"{}\"", name));
        transition.conditions.push_back({*parameter, !isNegated});
    }
    // Otherwise a transition without any condition would be open at progress 0 and leave its state
    // at once.
    if (transition.conditions.empty() && !transition.after) transition.after = 1.f;
}

// Gives each state one entry per joint, in the order of `_joints`. If one clip moves only the arm
// and another the arm and the leg, the first state's tracks are its arm track and null.
void AnimatorController::LinkTracks() {
    std::vector<AnimatorLayer::State*> states;
    std::set<std::string> joints;
    for (AnimatorLayer& layer : _layers) {
        for (AnimatorLayer::State& state : layer.states) {
            // Comes before the clip check, since a state without a clip needs its row of nulls
            // too.
            states.push_back(&state);
            if (!state.clip) continue;
            for (const auto& [joint, track] : state.clip->tracks) joints.insert(joint);
        }
    }
    _joints.assign(joints.begin(), joints.end());
    for (AnimatorLayer::State* state : states) {
        for (const std::string& joint : _joints) {
            const bool moves = state->clip && state->clip->tracks.contains(joint);
            state->tracks.push_back(moves ? &state->clip->tracks.at(joint) : nullptr);
        }
    }
}

}  // namespace Engine
