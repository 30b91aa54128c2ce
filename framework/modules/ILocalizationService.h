#pragma once

#include "framework/services/FacadeService.h"

namespace Nembril {

/// What the framework needs of an application's translation tables, where it has any.
class ILocalizationService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<ILocalizationService>& type) {
        DescribeFacadeService(type, "servicesFacade/servicesConfig/localizationServiceType",
                              "Nembril.Localization.LocalizationService");
    }

    virtual std::optional<std::string> TryGetString(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::string GetStringFormat(std::string_view key, const std::vector<std::string>& values) const = 0;
    virtual void SetActiveLanguage(std::string_view language) = 0;
};

}  // namespace Nembril
