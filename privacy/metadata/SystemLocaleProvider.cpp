#include "privacy/metadata/SystemLocaleProvider.h"

#include "platform/java/JavaClass.h"

namespace Nembril::SystemLocaleProvider {

void Initialize() {
    using Culture = ::Platform::CultureInfo;
    using Region = ::Platform::RegionInfo;

    const auto locale = ::Platform::JavaClass("java.util.Locale").CallStatic<::Platform::JavaObject>("getDefault");
    if (!locale) {
        CultureInfo = Culture::Current();
        RegionInfo = Region::Current();
        return;
    }
    const auto country = locale.Call<std::string>("getCountry");
    RegionInfo = Region::Find(country).value_or(Region::Current());
    const auto language = locale.Call<std::string>("getLanguage");
    CultureInfo = Culture::Find(language + '-' + country).value_or(Culture::Find(language).value_or(CultureInfo));
}

}  // namespace Nembril::SystemLocaleProvider
