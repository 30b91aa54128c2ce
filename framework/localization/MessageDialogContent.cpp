/*
 * Moves dialog texts from their older form, plain keys with literal parameters, into localized
 * contents. Each content is changed within a batch edit, so its text is worked out at most once.
 * The older fields end up empty, so a second `Validate` finds nothing to move.
 */
#include "framework/localization/MessageDialogContent.h"

namespace Nembril {
namespace {

void MoveInto(LocalizedText& content, std::string& oldKey, std::vector<std::string>& oldParameters) {
    content.BeginBatchEdit();
    if (!oldKey.empty()) content.SetLocalizedStringKey(std::exchange(oldKey, {}));
    std::vector<LocalizedEntry> parameters;
    for (std::string& literal : std::exchange(oldParameters, {})) parameters.emplace_back(std::move(literal), false);
    if (!parameters.empty()) content.SetParameters(std::move(parameters));
    content.EndBatchEdit();
}

}  // namespace

void MessageDialogContent::Describe(TypeBuilder<MessageDialogContent>& type) {
    using Self = MessageDialogContent;
    // The older fields stay registered so that saved data can still fill them before `Validate`
    // runs.
    type.Field("titleContent", &Self::titleContent)
        .Field("textContent", &Self::textContent)
        .Field("buttonsContent", &Self::buttonsContent)
        .Field("buttonToPressWhenHiding", &Self::buttonToPressWhenHiding)
        .Field("title", &Self::title)
        .Field("titleParams", &Self::titleParams)
        .Field("text", &Self::text)
        .Field("textParams", &Self::textParams)
        .Field("buttons", &Self::buttons)
        .Field("buttonParams", &Self::buttonParams);
}

void MessageDialogContent::Validate() {
    MoveInto(titleContent, title, titleParams);
    MoveInto(textContent, text, textParams);
    if (!buttons.empty()) {
        buttonsContent.assign(buttons.size(), LocalizedText());
        // Gives each button a parameter list: with three buttons and one list, the last two get
        // empty ones.
        buttonParams.resize(buttons.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) MoveInto(buttonsContent[i], buttons[i], buttonParams[i]);
    }
    // Moving the keys out leaves empty strings but not an empty list. Without this, another
    // `Validate` would replace the contents with blank ones.
    buttons.clear();
    buttonParams.clear();
}

}  // namespace Nembril
