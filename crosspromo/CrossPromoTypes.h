#pragma once

namespace Nembril::CrossPromo {

/// Registers the service with its sections, its targets, its receivers and the waterfall source.
void RegisterCrossPromoTypes();

}  // namespace Nembril::CrossPromo
