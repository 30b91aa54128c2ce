#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/commands/EventMethodAttribute.h"
#include "framework/json/JsonAttributes.h"

namespace Nembril {

/// Base of a component that holds the argument of a command.
class EventParameterComponent : public Component {
public:
    static void Describe(TypeBuilder<EventParameterComponent>& type);

    /// The object whose binding calls the command.
    Ref<SceneObject> eventHost;
};

class LanguageParam final : public EventParameterComponent {
public:
    static void Describe(TypeBuilder<LanguageParam>& type);

    std::string language;
};

template <class T, class Self>
class SetPropertyParam : public EventParameterComponent {
public:
    static void Describe(TypeBuilder<Self>& type) {
        type.template Base<EventParameterComponent>()
            .Field("propertyKey", &Self::propertyKey, FormerlySerializedAsAttribute{{"prefKey"}})
            .Field("propertyValue", &Self::propertyValue, FormerlySerializedAsAttribute{{"prefValue"}});
    }

    std::string propertyKey;
    T propertyValue{};
};

class SetStringPropertyParam final : public SetPropertyParam<std::string, SetStringPropertyParam> {};
class SetBoolPropertyParam final : public SetPropertyParam<bool, SetBoolPropertyParam> {};

// Commands for event bindings. One whose service is absent does nothing.

struct LocalizationCommands {
    static void Describe(TypeBuilder<LocalizationCommands>& type);
    static void SetActiveLanguage(const LanguageParam& parameter);
};

/// The former form of `LocalizationCommands`, which also logs a warning.
struct LocaleCommands {
    static void Describe(TypeBuilder<LocaleCommands>& type);
    static void SetActiveLanguage(const LanguageParam& parameter);
};

struct DataCommands {
    static void Describe(TypeBuilder<DataCommands>& type);
    static void SetStringProperty(const SetStringPropertyParam& parameter);
    static void SetBoolProperty(const SetBoolPropertyParam& parameter);
};

struct LogEvents {
    static void Describe(TypeBuilder<LogEvents>& type);
    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
};

}  // namespace Nembril
