#pragma once

#include "framework/localization/LocalizedText.h"

namespace Nembril {

/// What a message dialog says.
struct MessageDialogContent {
    static void Describe(TypeBuilder<MessageDialogContent>& type);

    /// Moves what the older fields hold into the contents, and empties them.
    void Validate();

    LocalizedText titleContent;
    LocalizedText textContent;
    std::vector<LocalizedText> buttonsContent;
    /// The button that counts as pressed when the dialog is hidden without a choice.
    int buttonToPressWhenHiding = 0;

    // The older form: keys, each with its literal parameters.
    std::string title;
    std::vector<std::string> titleParams;
    std::string text;
    std::vector<std::string> textParams;
    std::vector<std::string> buttons;
    std::vector<std::vector<std::string>> buttonParams;
};

}  // namespace Nembril
