/*
 * Ties the privacy module to the engine. `InstallPrivacy` first registers the module's types and
 * then subscribes the locale reading to the runtime's event, so nothing is read from the device
 * during the call itself. The concrete classes are named in this file alone, which keeps their
 * headers away from users of `Privacy.h`.
 */
#include "privacy/Privacy.h"

#include "engine/runtime/Runtime.h"
#include "privacy/advertising/AdvertisementsService.h"
#include "privacy/analytics/AndroidFirebaseService.h"
#include "privacy/consent/ConsentService.h"
#include "privacy/consent/stores/AndroidAdvertisingIdentifierStatusData.h"
#include "privacy/consent/stores/DataServiceConsentStatusData.h"
#include "privacy/consent/stores/PlayerPrefsConsentStatusData.h"
#include "privacy/consent/views/AdvertisingIdentifierConsentView.h"
#include "privacy/consent/views/PrivacyPolicyView.h"
#include "privacy/crashes/AndroidFirebaseCrashlyticsService.h"
#include "privacy/metadata/ApplicationMetadataService.h"
#include "privacy/metadata/SystemLocaleProvider.h"
#include "privacy/remoteconfig/AndroidFirebaseRemoteConfigService.h"

namespace Nembril {

void RegisterPrivacyTypes() {
    Types::Register<IApplicationMetadataService, ApplicationMetadataService, ApplicationMetadataConfigNode>();
    Types::Register<IConsentService, ConsentService, ConsentConfigNode>();
    // Both these stores and the views below are listed without an interface; one that the
    // configuration should be able to name has to be added here.
    Types::Register<PlayerPrefsConsentStatusData, DataServiceConsentStatusData,
                    AndroidAdvertisingIdentifierStatusData>();
    Types::Register<PrivacyPolicyView, PrivacyPolicyViewConfigNode, AdvertisingIdentifierConsentView>();
    Types::Register<IAdvertisementsService, AdvertisementsService, AdvertisementsConfigNode,
                    AndroidAdvertisingIdentifierStatusProvider>();
    Types::Register<IFirebaseService, AndroidFirebaseService>();
    Types::Register<IFirebaseRemoteConfigService, AndroidFirebaseRemoteConfigService>();
    Types::Register<IFirebaseCrashlyticsService, AndroidFirebaseCrashlyticsService>();
}

void InstallPrivacy(Runtime& runtime) {
    RegisterPrivacyTypes();
    // The handler is a static function and needs no object to stay alive, so the subscription can
    // be endless.
    runtime.BeforeFirstScene.Subscribe(Lifetime::Endless(), SystemLocaleProvider::Initialize);
}

}  // namespace Nembril
