#pragma once

#include "crosspromo/IAd.h"
#include "engine/routines/Task.h"

namespace Nembril::CrossPromo {

/// How long a request to the server or to a tracking address may take.
inline constexpr std::chrono::seconds RequestTimeout{15};

/// The service makes one of every registered target, and asks them from the highest priority down until one answers
/// that it has handled the event.
class IAdTarget : public Trackable {
public:
    virtual int Priority() const = 0;
    virtual void Initialize() {}
    virtual void Deinitialize() {}
};

class IImpressionTarget : public IAdTarget {
public:
    using RootType = IImpressionTarget;
    static void Describe(TypeBuilder<IImpressionTarget>& type) { type.Interface(); }

    virtual Task<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo info) = 0;
};

class IClickTarget : public IAdTarget {
public:
    using RootType = IClickTarget;
    static void Describe(TypeBuilder<IClickTarget>& type) { type.Interface(); }

    virtual Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo info) = 0;
};

}  // namespace Nembril::CrossPromo
