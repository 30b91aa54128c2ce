#pragma once

#include "engine/scene/Component.h"
#include "framework/log/Log.h"

namespace Nembril::CrossPromo {

/// Base of the component that receives a plugin's messages, each with an ad's identifier. While it has no controller
/// they are only logged.
template <class Controller>
class Communication : public Component {
public:
    void Initialize(Controller& started) { controller = started; }
    void Deinitialize() { controller = nullptr; }

protected:
    template <class Handler, class... Args>
    void Forward(std::string_view message, const std::string& identifier, Handler handler, Args... args) {
        Log::InfoFormat("[CP] Managed - {0} `{1}`", message, identifier);
        if (controller) std::invoke(handler, *controller, identifier, args...);
    }

private:
    Ref<Controller> controller;
};

}  // namespace Nembril::CrossPromo
