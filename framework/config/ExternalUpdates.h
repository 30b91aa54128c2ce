#pragma once

#include "framework/properties/PropertyTree.h"
#include "framework/reflection/FormerlyKnownAsAttribute.h"

namespace Nembril {

// An object takes part through these when its description names them as bases.

class IExternalUpdateController {
public:
    static void Describe(TypeBuilder<IExternalUpdateController>& type) {
        type.Interface().Attribute(FormerlyKnownAsAttribute{"Nembril.Data.IExternalUpdateController"});
    }

    virtual ~IExternalUpdateController() = default;
    /// An object that answers false is never changed by a patch.
    virtual bool WantsExternalUpdates() const { return true; }
};

class IExternalUpdateNotifier {
public:
    static void Describe(TypeBuilder<IExternalUpdateNotifier>& type) {
        type.Interface().Attribute(FormerlyKnownAsAttribute{"Nembril.Data.IExternalUpdateNotifier"});
    }

    virtual ~IExternalUpdateNotifier() = default;
    /// Called after a patch has changed the object.
    void NotifyUpdatedExternally() {
        OnContentExternallyUpdated();
        UpdatedExternally.Raise();
    }

    Event<> UpdatedExternally;

protected:
    virtual void OnContentExternallyUpdated() {}
};

/// An object made from the whole configuration hears of every change of it.
class IPropertyTreeUpdateWatcher {
public:
    virtual ~IPropertyTreeUpdateWatcher() = default;
    virtual void OwnerPropertyTreeUpdated() = 0;
};

/// The former form of `IPropertyTreeUpdateWatcher`.
class IContainerUpdateWatcher {
public:
    virtual ~IContainerUpdateWatcher() = default;
    virtual void OwnerContainerUpdated() = 0;
};

/// Changes what the patch names in an object that was read from a tree, leaves the rest, and tells the object.
/// Lists grow, dictionaries gain no keys, and a subtree with a type tag is skipped. An error is logged and ends the
/// update of the object that it concerns.
void UpdateInPlace(Value object, const PropertyTree& patch);

}  // namespace Nembril
