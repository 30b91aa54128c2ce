#pragma once

#include "framework/services/FacadeService.h"

namespace Nembril {

/// Marks the application as busy. Entries nest; while one is open, the activity state is active and the activity
/// window shown, where there are such things. Main thread only.
class IActivityService : public virtual ICoreService {
public:
    using Callback = std::function<void(bool succeeded)>;
    static void Describe(TypeBuilder<IActivityService>& type) {
        DescribeFacadeService(type, "servicesFacade/servicesConfig/activityModuleType", "Nembril.ActivityService");
    }

    virtual bool IsEntered() const = 0;
    virtual void Enter(Callback callback = {}, bool withTransition = true) = 0;
    /// The callbacks of inner exits wait for the outermost one, and get its result.
    virtual void Exit(Callback callback = {}, bool withTransition = true) = 0;
};

}  // namespace Nembril
