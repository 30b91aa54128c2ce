/*
 * Binds clips, their tracks and their events to named data fields, refuses values out of range,
 * and sorts the events when a clip is loaded.
 */
#include "engine/animation/AnimationClip.h"

namespace Engine {

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("move", &AnimationTrack::move)
        .Field("turn", &AnimationTrack::turn)
        .Field("scale", &AnimationTrack::scale);
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    // A fraction of the clip: 0.25 in a clip of length 2 falls at 0.5.
    type.Field("at", &AnimationEvent::at, Required{})
        .Field("call", &AnimationEvent::call, Required{})
        .Field("argument", &AnimationEvent::argument)
        .Check([](const AnimationEvent& event) { return event.at >= 0.f && event.at <= 1.f; },
               "an event's place must be from 0 to 1");
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("smooth", &AnimationClip::smooth)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events)
        .Check([](const AnimationClip& clip) { return clip.length >= 0.01f; }, "length must be 0.01 or more");
}

void AnimationClip::OnLoad() {
    // Stable, so events at the same place keep their listed order.
    std::ranges::stable_sort(events, {}, &AnimationEvent::at);
}

}  // namespace Engine
