/*
 * Moves an object's joints by the clips of layered states and sends the clips' events. The module
 * advances the enabled animators in the animation phase: layers go first, with events sent as they
 * come up, then used parameters are cleared, and last the joints are posed. Joints and the tracks
 * of a state share one index, the order of the controller's joint names. Prepare must have run
 * before parameters are set or layers are read.
 */
#include "engine/animation/Animator.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/scene/EnabledList.h"

namespace Engine {

/// Advances the enabled animators in the animation phase.
class Animators final : public Module {
    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        // A copy, since an event may enable and disable animators.
        _due.assign(EnabledList<Animator>::All().begin(), EnabledList<Animator>::All().end());
        for (const Ref<Animator>& animator : _due) {
            // An event of an earlier animator may have destroyed or disabled this one since the
            // copy was made.
            if (animator && animator->IsActiveAndEnabled()) animator->Advance(Time::Delta());
        }
    }

    std::vector<Ref<Animator>> _due;
};

namespace {

float Smooth(float amount) {
    // Flat at both ends: 0, 0.5 and 1 stay as they are, while 0.25 gives about 0.156.
    return amount * amount * (3.f - 2.f * amount);
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::_controller, Required{}).Field("speed", &Animator::_speed);
}

void Animator::OnCreate() {
    Prepare();
}

void Animator::Prepare() {
    if (!_layers.empty()) return;
    for (const auto& parameter : _controller->Parameters()) _parameters.push_back({.isTrigger = parameter.isTrigger});
    for (const AnimatorLayer& layer : _controller->Layers()) _layers.emplace_back(layer, _layers.size());
}

void Animator::OnEnable() {
    ModuleOf<Animators>();
    EnabledList<Animator>::Add(this);
}

void Animator::OnDisable() {
    EnabledList<Animator>::Remove(this);
    // Values set before disabling do not carry over to the next enabling.
    for (ParameterValue& parameter : _parameters) parameter.isSet = false;
    for (LayerPlayer& layer : _layers) layer.Rewind();
}

bool Animator::GetBool(AnimatorId parameter) const {
    const auto index = _controller->FindParameter(parameter);
    // The size check covers a call before Prepare, when the answer is false, as it is for an
    // unknown parameter.
    return index && *index < _parameters.size() && _parameters[*index].isSet;
}

void Animator::SetBool(AnimatorId parameter, bool value) {
    // Another component's creation may come before this one's.
    Prepare();
    const auto index = _controller->FindParameter(parameter);
    if (!index) return;
    _parameters[*index].isSet = value;
    // Forgets that layers used the old value, so a trigger set again by an event in mid-advance is
    // not cleared at the end of it.
    _parameters[*index].usedBy = 0;
}

const std::string& Animator::StateName(std::size_t layer) const {
    return _layers.at(layer).State().name;
}

void Animator::Advance(float seconds) {
    // Not at creation, when a renderer may have yet to make the joints.
    if (_joints.empty()) FindJoints();

    float fade = 0.f;
    for (LayerPlayer& layer : _layers) {
        float left = seconds * _speed;
        while (const AnimationEvent* event = layer.Advance(left, _parameters)) {
            EngineLog::Guard(event->call, [&] { Send(*event); });
            // The event may have switched the animator off, and OnDisable has then already rewound
            // the layers.
            if (!IsActiveAndEnabled()) return;
        }
        fade = std::max(fade, layer.TakeFade().value_or(0.f));
    }
    // Cleared only after the last layer, so that several layers can use one trigger in the same
    // step.
    for (ParameterValue& parameter : _parameters) {
        if (std::exchange(parameter.usedBy, 0) != 0) parameter.isSet = false;
    }
    // Joints get the unscaled time, so _speed does not shorten a fade.
    for (std::size_t index = 0; index < _joints.size(); ++index) MoveJoint(index, seconds, fade);
}

void Animator::FindJoints() {
    for (const std::string& name : _controller->Joints()) {
        Joint& joint = _joints.emplace_back();
        joint.object = Object().FindDescendant(name);
        // A missing joint keeps its entry, or the indexes after it would no longer match the
        // tracks.
        if (!joint.object) continue;
        joint.rest =
            joint.shown = {joint.object->LocalPosition(), joint.object->LocalRotation(), joint.object->LocalScale()};
    }
}

void Animator::MoveJoint(std::size_t index, float seconds, float fade) {
    Joint& joint = _joints[index];
    // Searched from the last layer back, so a later layer with a track for the joint wins over
    // earlier ones.
    const auto layer = std::find_if(_layers.rbegin(), _layers.rend(),
                                    [&](const LayerPlayer& player) { return player.State().tracks[index]; });
    const AnimationTrack* track = layer == _layers.rend() ? nullptr : layer->State().tracks[index];
    if (!joint.object || (!track && !joint.track && joint.fadeLeft <= 0.f)) return;
    if (track != joint.track) {
        joint.track = track;
        // Starts from the pose on show, even halfway through another fade, so the joint does not
        // jump.
        joint.fadeStart = joint.shown;
        joint.fadeTime = joint.fadeLeft = fade;
    }

    // Built from the rest pose every time, so offsets do not pile up over the frames.
    Pose pose = joint.rest;
    if (track) {
        const auto sample = [&](const Curve<Vec3>& curve) {
            return layer->State().clip->smooth ? curve.Evaluate(layer->Progress(), Smooth)
                                               : curve.Evaluate(layer->Progress());
        };
        pose.position += sample(track->move);
        if (!track->turn.IsEmpty()) pose.rotation *= FromEuler(sample(track->turn));
        if (!track->scale.IsEmpty()) pose.scale *= sample(track->scale);
    }
    joint.fadeLeft -= seconds;
    if (joint.fadeLeft > 0.f) {
        // A fade of 0.2 with 0.15 left is a quarter of the way to the new pose. A fadeTime of 0
        // does not get here, as fadeLeft is then not above 0.
        const float amount = 1.f - joint.fadeLeft / joint.fadeTime;
        pose = {Lerp(joint.fadeStart.position, pose.position, amount),
                glm::slerp(joint.fadeStart.rotation, pose.rotation, amount),
                Lerp(joint.fadeStart.scale, pose.scale, amount)};
    }
    joint.shown = pose;
    joint.object->SetLocalPosition(pose.position);
    joint.object->SetLocalRotation(pose.rotation);
    joint.object->SetLocalScale(pose.scale);
}

void Animator::Send(const AnimationEvent& event) {
    bool wasHeard = false;
    // A copy, since a called method may add or remove components.
    for (const auto& component : std::vector(Object().Components())) {
        const MethodInfo* method = component->Type().FindMethod(event.call);
        if (!method) continue;
        // With an argument the method must take an int, and without one it must take nothing; a
        // method that does not fit is passed over.
        const bool fits =
            event.argument ? method->argumentType && method->argumentType().Is<int>() : !method->argumentType;
        if (!fits) continue;
        // The cast gives the address of the whole object, whichever base the component is held by.
        const Value receiver{dynamic_cast<void*>(component.get()), &component->Type()};
        method->Invoke(receiver, event.argument ? Value::Of(*event.argument) : Value());
        wasHeard = true;
    }
    if (!wasHeard) EngineLog::Error("No component of {} takes the animation event {}.", Object().Path(), event.call);
}

}  // namespace Engine
