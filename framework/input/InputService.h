#pragma once

#include "engine/ui/touch/EventDispatcher.h"
#include "framework/config/ConfigNode.h"
#include "framework/services/CoreService.h"

namespace Nembril {

struct InputConfig : ConfigNode {
    static constexpr std::string_view ConfigKey = "inputConfig";
    static constexpr std::string_view DefaultFileName = "Input Config Node";
    static void Describe(TypeBuilder<InputConfig>& type);
    std::string_view Key() const override { return ConfigKey; }

    bool createEventSystem = true;
};

class IInputService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IInputService>& type);

    /// Empty when the service has made none.
    virtual Ref<Engine::EventDispatcher> EventDispatcher() const = 0;
};

/// Keeps the lasting "Event System" object, through which the UI gets its touches, from its start to its stop.
class InputService final : public CoreService, public IInputService {
public:
    static void Describe(TypeBuilder<InputService>& type);

    Ref<Engine::EventDispatcher> EventDispatcher() const override { return eventDispatcher; }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;

    Ref<Engine::EventDispatcher> eventDispatcher;
};

}  // namespace Nembril
