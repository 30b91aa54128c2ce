#pragma once

#include "engine/scene/Component.h"
#include "framework/log/Log.h"

namespace Nembril::CrossPromo {

/// Base of the component that receives a plugin's messages, each with an ad's identifier. While it has no controller
/// they are only logged.
template <class Controller>
class Communication : public Component {
public:
    void Initialize(Controller& controller) { _controller = controller; }
    void Deinitialize() { _controller = nullptr; }

protected:
    template <class Handler, class... Args>
    void Forward(std::string_view message, const std::string& identifier, Handler handler, Args... args) {
        Log::InfoFormat("[CP] Managed - {0} `{1}`", message, identifier);
        if (_controller) std::invoke(handler, *_controller, identifier, args...);
    }

private:
    Ref<Controller> _controller;
};

}  // namespace Nembril::CrossPromo
