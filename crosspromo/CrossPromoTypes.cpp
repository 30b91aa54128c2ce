/*
 * Registers the module's classes with the type system in one call. The service finds its targets
 * through type information and creates its waterfall source by name, so a new class of either kind
 * has to be registered before the service starts.
 */
#include "crosspromo/CrossPromoTypes.h"

#include "crosspromo/CrossPromoService.h"
#include "crosspromo/controllers/BannerController.h"
#include "crosspromo/controllers/InterstitialController.h"
#include "crosspromo/targets/DefaultTargets.h"
#include "crosspromo/welm/WelmImpressionTarget.h"
#include "crosspromo/welm/WelmWaterfallSource.h"

namespace Nembril::CrossPromo {

void RegisterCrossPromoTypes() {
    Types::Register<CrossPromoService, CrossPromoConfigNode, BannerCommunication, InterstitialCommunication>();
    Types::Register<DefaultImpressionTarget, DefaultClickTarget, RedirectAndOpenStoreClickTarget>();
    Types::Register<Welm::WelmConfigNode, Welm::WelmWaterfallSource, Welm::WelmImpressionTarget>();
}

}  // namespace Nembril::CrossPromo
