/*
 * Turns keys or literal texts, with their parameters, into display text and keeps the result. Each
 * setter stores its change and calls `MarkDirty`, which announces the change and works the text
 * out at once unless a batch edit is open. In a batch the work waits for the outermost
 * `EndBatchEdit` or for a call to `Value`, whichever comes first.
 */
#include "framework/localization/LocalizedText.h"

#include "framework/Core.h"
#include "framework/modules/ILocalizationService.h"

namespace Nembril {

using Formerly = FormerlySerializedAsAttribute;

void LocalizedEntry::Describe(TypeBuilder<LocalizedEntry>& type) {
    // The former names let data that was saved under them still load.
    type.Field("isValueLocalizedStringKey", &LocalizedEntry::isValueLocalizedStringKey, Formerly{{"isLocaleKey"}})
        .Field("localizedStringKey", &LocalizedEntry::localizedStringKey, Formerly{{"localeKey"}})
        .Field("rawString", &LocalizedEntry::rawString);
}

void LocalizedEntry::Set(std::string text, bool isKey) {
    isValueLocalizedStringKey = isKey;
    (isKey ? localizedStringKey : rawString) = std::move(text);
}

std::string LocalizedEntry::GetTranslatedString() const {
    const ILocalizationService* localization = Core::Localization();
    if (!localization || !isValueLocalizedStringKey) return Untranslated();
    return localization->TryGetString(localizedStringKey).value_or("");
}

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
    type.Field("localizedEntry", &LocalizedText::localizedEntry, Formerly{{"labelText"}})
        .Field("localizedTextParams", &LocalizedText::localizedTextParams, Formerly{{"labelTextParams"}});
}

const std::string& LocalizedText::Value() {
    // A read inside a batch edit sees the changes so far. It also clears the flag, so the end of
    // the batch does no work unless something changed again.
    if (isDirty) UpdateValue();
    return value;
}

std::vector<std::string> LocalizedText::Parameters() const {
    std::vector<std::string> values;
    values.reserve(localizedTextParams.size());
    for (const LocalizedEntry& parameter : localizedTextParams) values.push_back(parameter.Value());
    return values;
}

void LocalizedText::UpdateValue() {
    const ILocalizationService* localization = Core::Localization();
    const std::string& text = localizedEntry.Untranslated();
    const bool isKey = localizedEntry.isValueLocalizedStringKey;
    if (!localization) {
        value = text;
    } else if (localizedTextParams.empty()) {
        value = isKey ? localization->GetString(text) : text;
    } else {
        // The parameters are translated before they are put in: the raw text "{0} of {1}" with the
        // literals "3" and "5" gives "3 of 5".
        value = isKey ? localization->GetStringFormat(text, Parameters()) : FormatList(text, Parameters());
    }
    // Cleared before the event, so that a handler calling `Value` gets the new text and does not
    // start another update.
    isDirty = false;
    ValueUpdated.Raise();
}

void LocalizedText::SetLocalizedStringKey(std::optional<std::string> key) {
    if (!key) Log::Warning("Setting null reference as a key. Make sure this was intended!");
    localizedEntry.Set(std::move(key).value_or(""), true);
    MarkDirty();
}

void LocalizedText::SetRawString(std::optional<std::string> text) {
    if (!text) Log::Warning("Setting null reference as a text. Make sure this was intended!");
    localizedEntry.Set(std::move(text).value_or(""), false);
    MarkDirty();
}

void LocalizedText::SetParameter(int index, std::string text, bool isKey) {
    if (index < 0) {
        Exceptions::Throw(std::invalid_argument("Index has to be greater than 0"));
        // Should `Throw` come back, this return keeps a negative index from turning into a huge
        // size below.
        return;
    }
    const auto position = static_cast<std::size_t>(index);
    // With one parameter stored, index 2 grows the list to three, and position 1 holds an empty
    // key.
    if (position >= localizedTextParams.size()) localizedTextParams.resize(position + 1);
    localizedTextParams[position].Set(std::move(text), isKey);
    MarkDirty();
}

void LocalizedText::SetParameters(std::vector<LocalizedEntry> parameters) {
    localizedTextParams = std::move(parameters);
    MarkDirty();
}

void LocalizedText::EndBatchEdit() {
    batchEditingSemaphore.Release();
    // The release comes first, so an inner batch still finds the semaphore locked and leaves the
    // update to the outer one.
    if (isDirty && batchEditingSemaphore.IsUnlocked()) UpdateValue();
}

void LocalizedText::MarkDirty() {
    // Set before the event, so that a handler reading `Value` does not get the outdated text.
    isDirty = true;
    BecameDirty.Raise();
    if (batchEditingSemaphore.IsUnlocked()) UpdateValue();
}

}  // namespace Nembril
