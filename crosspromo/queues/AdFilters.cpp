/*
 * Looks up a launch intent under the ad's bundle identifier; finding one means the app is
 * installed.
 */
#include "crosspromo/queues/AdFilters.h"

#include "platform/java/Android.h"

namespace Nembril::CrossPromo {

bool LocalAdFilter::CanShowAd(const AdFilterArgs& args) {
    try {
        return !::Platform::Android::HasLaunchIntent(args.bundleId);
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace Nembril::CrossPromo
