/*
 * Gives event bindings static methods to call, each announced by an attribute on its type, and
 * passes the calls on to the localization service, the data service or the log. Arguments come
 * from parameter components, except for the log commands, which take a string directly.
 */
#include "framework/commands/Commands.h"

#include "framework/Core.h"
#include "framework/inspector/DisplayAttributes.h"
#include "framework/modules/IDataService.h"
#include "framework/modules/ILocalizationService.h"

namespace Nembril {

void EventParameterComponent::Describe(TypeBuilder<EventParameterComponent>& type) {
    type.Field("eventHost", &EventParameterComponent::eventHost, HideInInspectorAttribute{});
}

void LanguageParam::Describe(TypeBuilder<LanguageParam>& type) {
    type.Base<EventParameterComponent>().Field("language", &LanguageParam::language);
}

void LocalizationCommands::Describe(TypeBuilder<LocalizationCommands>& type) {
    type.Attribute(EventMethodAttribute("SetActiveLanguage", &SetActiveLanguage));
}

void LocalizationCommands::SetActiveLanguage(const LanguageParam& parameter) {
    if (auto* localization = Core::Localization()) localization->SetActiveLanguage(parameter.language);
}

void LocaleCommands::Describe(TypeBuilder<LocaleCommands>& type) {
    // Uses the same method name as `LocalizationCommands`, and the call ends up there after the
    // warning.
    type.Attribute(EventMethodAttribute("SetActiveLanguage", &SetActiveLanguage));
}

void LocaleCommands::SetActiveLanguage(const LanguageParam& parameter) {
    Log::Warning("LocaleCommands is obsolete and will be removed in the future. Use LocalizationCommands instead.");
    LocalizationCommands::SetActiveLanguage(parameter);
}

void DataCommands::Describe(TypeBuilder<DataCommands>& type) {
    // The attribute takes its argument type from the method's signature. A missing argument or one
    // of another type throws before the method runs, so a changed signature also changes what a
    // binding must supply.
    type.Attribute(EventMethodAttribute("SetStringProperty", &SetStringProperty))
        .Attribute(EventMethodAttribute("SetBoolProperty", &SetBoolProperty));
}

void DataCommands::SetStringProperty(const SetStringPropertyParam& parameter) {
    // The template argument picks the kind of property, here a string; the component's
    // `propertyValue` has the same type.
    if (auto* data = Core::Data())
        data->GetProperty<std::string>(parameter.propertyKey).SetValue(parameter.propertyValue);
}

void DataCommands::SetBoolProperty(const SetBoolPropertyParam& parameter) {
    if (auto* data = Core::Data()) data->GetProperty<bool>(parameter.propertyKey).SetValue(parameter.propertyValue);
}

void LogEvents::Describe(TypeBuilder<LogEvents>& type) {
    type.Attribute(EventMethodAttribute("Info", &Info))
        .Attribute(EventMethodAttribute("Warning", &Warning))
        .Attribute(EventMethodAttribute("Error", &Error));
}

void LogEvents::Info(const std::string& message) {
    Log::Info(message);
}

void LogEvents::Warning(const std::string& message) {
    Log::Warning(message);
}

void LogEvents::Error(const std::string& message) {
    Log::Error(message);
}

}  // namespace Nembril
