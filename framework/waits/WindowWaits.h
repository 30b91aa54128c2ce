#pragma once

#include "engine/routines/Wait.h"
#include "framework/Core.h"
#include "framework/modules/IUIService.h"

namespace Nembril {

/// Shows a window and waits until that has ended. Without a window it does not wait.
class WaitForWindowShow final : public CustomWait {
public:
    explicit WaitForWindowShow(std::string_view windowKey)
        : WaitForWindowShow(Core::UI() ? Core::UI()->GetWindow(windowKey) : nullptr) {}
    explicit WaitForWindowShow(IWindow* window) : window(window) {
        if (window) window->Show();
    }

    bool KeepWaiting() override {
        return window && !window->IsVisible() && (window->IsShowing() || window->IsRegisteredInShowQueue());
    }

private:
    Ref<IWindow> window;
};

/// Hides a window and waits until that has ended. Without a window it does not wait.
class WaitForWindowHide final : public CustomWait {
public:
    explicit WaitForWindowHide(std::string_view windowKey)
        : WaitForWindowHide(Core::UI() ? Core::UI()->GetWindow(windowKey) : nullptr) {}
    explicit WaitForWindowHide(IWindow* window) : window(window) {
        if (window) window->Hide();
    }

    bool KeepWaiting() override {
        return window && !window->IsHidden() && (window->IsHiding() || window->IsRegisteredInHideQueue());
    }

private:
    Ref<IWindow> window;
};

}  // namespace Nembril
