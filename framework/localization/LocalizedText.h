#pragma once

#include "framework/threads/Semaphore.h"

namespace Nembril {

/// A key of the localization tables, or a literal text.
struct LocalizedEntry {
    static void Describe(TypeBuilder<LocalizedEntry>& type);

    LocalizedEntry() = default;
    explicit LocalizedEntry(std::string text, bool isKey = true) { Set(std::move(text), isKey); }

    void Set(std::string text, bool isKey);
    /// The key or the literal text, whichever this is.
    const std::string& Untranslated() const { return isValueLocalizedStringKey ? localizedStringKey : rawString; }
    /// Without a localization service a key stands for itself. A key that the service does not know gives nothing.
    std::string GetTranslatedString() const;
    std::string Value() const { return GetTranslatedString(); }

    bool isValueLocalizedStringKey = true;
    std::string localizedStringKey;
    std::string rawString;
};

/// An entry with the parameters for its "{0}" placeholders, and the text that they last gave. Every change works the
/// text out again, unless a batch edit is open. Without a localization service the parameters are not applied.
class LocalizedText {
public:
    static void Describe(TypeBuilder<LocalizedText>& type);

    LocalizedText() = default;
    explicit LocalizedText(LocalizedEntry entry, std::vector<LocalizedEntry> parameters = {})
        : localizedEntry(std::move(entry)), localizedTextParams(std::move(parameters)) {}
    explicit LocalizedText(std::string text, bool isKey = true, std::vector<LocalizedEntry> parameters = {})
        : LocalizedText(LocalizedEntry(std::move(text), isKey), std::move(parameters)) {}

    const std::string& Value();
    /// The text as it was last worked out.
    const std::string& ToString() const { return value; }
    const LocalizedEntry& Entry() const { return localizedEntry; }
    /// Translated, in their order.
    std::vector<std::string> Parameters() const;
    void UpdateValue();

    // None is taken for a mistake: it logs a warning and stores an empty text.
    void SetLocalizedStringKey(std::optional<std::string> key);
    void SetRawString(std::optional<std::string> text);
    // The list grows, with empty keys, to reach the index.
    void SetLocalizedStringParameter(int index, std::string key) { SetParameter(index, std::move(key), true); }
    void SetRawStringParameter(int index, std::string text) { SetParameter(index, std::move(text), false); }
    void SetParameters(std::vector<LocalizedEntry> parameters);

    /// Batch edits nest.
    void BeginBatchEdit() { batchEditingSemaphore.Raise(); }
    void EndBatchEdit();

    // The former names.
    void SetLocaleKey(std::optional<std::string> key) { SetLocalizedStringKey(std::move(key)); }
    void SetLocaleKeyParameter(int index, std::string key) { SetLocalizedStringParameter(index, std::move(key)); }

    Event<> BecameDirty;
    Event<> ValueUpdated;

private:
    void SetParameter(int index, std::string text, bool isKey);
    void MarkDirty();

    LocalizedEntry localizedEntry;
    std::vector<LocalizedEntry> localizedTextParams;
    Semaphore batchEditingSemaphore;
    std::string value;
    bool isDirty = true;
};

// The former names.
using LabelText = LocalizedEntry;
using LabelContent = LocalizedText;

}  // namespace Nembril
