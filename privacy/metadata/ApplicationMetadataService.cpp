#include "privacy/metadata/ApplicationMetadataService.h"

#include "engine/core/Text.h"
#include "engine/runtime/AppInfo.h"
#include "framework/Core.h"
#include "framework/config/Config.h"
#include "privacy/metadata/SystemLocaleProvider.h"

namespace Nembril {

void ApplicationMetadataService::OnInitialize() {
    _identifier = AppInfo::Current().identifier;
    _configNode = Core::Config()->GetSection<ApplicationMetadataConfigNode>();
}

LocalizedPrivacyPolicyUrls ApplicationMetadataService::Urls() const {
    const std::string language = SystemLocaleProvider::CultureInfo.TwoLetterISOLanguageName();
    for (const LocalizedPrivacyPolicyUrls& entry : _configNode->localizedUrls) {
        if (EqualsIgnoringCase(entry.isoLanguageCode, language)) return entry;
    }
    return {language, _configNode->privacyPolicyUrl, _configNode->termsOfServiceUrl};
}

}  // namespace Nembril
