#pragma once

#include "crosspromo/targets/Targets.h"

namespace Nembril::CrossPromo {

/// Calls the ad's impression address, up to three times.
class DefaultImpressionTarget final : public IImpressionTarget {
public:
    int Priority() const override { return 0; }
    Task<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo info) override;
};

/// Resolves the tracking address's redirect itself, so that a store page opens in the store and not in the browser.
class RedirectAndOpenStoreClickTarget final : public IClickTarget {
public:
    int Priority() const override { return 80; }
    Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo info) override;
};

/// Opens the ad's alternative address and calls its tracking address meanwhile; without one, it opens the latter. An
/// alternative address whose tracking address cannot be called opens nothing and fails the click.
class DefaultClickTarget final : public IClickTarget {
public:
    int Priority() const override { return -1000; }
    Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo info) override;
};

}  // namespace Nembril::CrossPromo
