#pragma once

#include "foundation/Foundation.h"

namespace HarnodLib {

/// A shared asset through which components that know nothing of each other talk.
template <class Self, class... Payload>
class EventChannel : public DataAsset {
public:
    static void Describe(TypeBuilder<Self>& type) { type.Method("Invoke", &EventChannel::Invoke); }

    void Invoke(Payload... payload) { Event.Raise(payload...); }

    Engine::Event<Payload...> Event;
};

class VoidEventChannel final : public EventChannel<VoidEventChannel> {};
class BoolEventChannel final : public EventChannel<BoolEventChannel, bool> {};
class IntEventChannel final : public EventChannel<IntEventChannel, int> {};
class StringEventChannel final : public EventChannel<StringEventChannel, const std::string&> {};

}  // namespace HarnodLib
