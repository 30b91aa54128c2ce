#pragma once

#include "framework/services/FacadeService.h"

namespace Nembril {

/// Something that is shown and hidden. Of the two actions, which may be empty, exactly one is called in the end.
class IUIElement : public Trackable {
public:
    using Action = std::function<void()>;

    virtual bool IsVisible() const = 0;
    virtual bool IsHidden() const = 0;
    virtual bool IsShowing() const = 0;
    virtual bool IsHiding() const = 0;
    virtual bool IsRegisteredInShowQueue() const = 0;
    virtual bool IsRegisteredInHideQueue() const = 0;

    virtual void Show(Action success = {}, Action fail = {}) = 0;
    virtual void ShowWithoutTransition(Action success = {}, Action fail = {}) = 0;
    virtual void Hide(Action success = {}, Action fail = {}) = 0;
    virtual void HideWithoutTransition(Action success = {}, Action fail = {}) = 0;
};

class IWindow : public IUIElement {};

/// The window that is shown while an activity is entered.
class IActivityWindow : public IWindow {};

/// A focused window that implements this handles "back" itself.
class IBackRequestHandler {
public:
    virtual ~IBackRequestHandler() = default;
    virtual void ProcessBackRequest() = 0;
};

/// What the framework needs of an application's window system, where it has one. A missing window is null.
class IUIService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IUIService>& type) {
        DescribeFacadeService(type, "servicesFacade/servicesConfig/uiModuleType", "Nembril.UI.UIService");
    }

    template <class T>
    T* GetWindow() {
        return dynamic_cast<T*>(GetWindowOfType(TypeOf<T>()));
    }
    virtual IWindow* GetWindowOfType(const TypeInfo& type) = 0;
    virtual IWindow* GetWindow(std::string_view key) = 0;
    virtual IWindow* GetCurrentFocusedWindow() = 0;
    virtual void HideCurrentFocusedWindow() = 0;
};

}  // namespace Nembril
