/*
 * Loads the metadata section at the start, and picks the links for the device's language anew on
 * each request.
 */
#include "privacy/metadata/ApplicationMetadataService.h"

#include "engine/core/Text.h"
#include "engine/runtime/AppInfo.h"
#include "framework/Core.h"
#include "framework/config/Config.h"
#include "privacy/metadata/SystemLocaleProvider.h"

namespace Nembril {

void ApplicationMetadataService::OnInitialize() {
    identifier = AppInfo::Current().identifier;
    configNode = Core::Config()->GetSection<ApplicationMetadataConfigNode>();
}

LocalizedPrivacyPolicyUrls ApplicationMetadataService::Urls() const {
    const std::string language = SystemLocaleProvider::CultureInfo.TwoLetterISOLanguageName();
    for (const LocalizedPrivacyPolicyUrls& entry : configNode->localizedUrls) {
        if (EqualsIgnoringCase(entry.isoLanguageCode, language)) return entry;
    }
    // With a device set to "fr" and entries for "de" alone, the result is "fr" with the two
    // general links.
    return {language, configNode->privacyPolicyUrl, configNode->termsOfServiceUrl};
}

}  // namespace Nembril
