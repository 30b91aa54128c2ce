/*
 * Reduces a compiler's function signature to a dotted path in a fixed buffer, and tests whether a
 * category is a whole-name prefix of that path.
 */
#include "framework/log/CallSiteCategories.h"

#include <algorithm>

namespace Nembril {

// One pass over the signature: "void Game::Shop<int>::Buy(int)" drops "void" at the space, skips
// "<int>" and stops at the parenthesis, which leaves "Game.Shop.Buy".
CallSiteCategories::CallSiteCategories(std::string_view signature) {
    constexpr std::string_view unnamed = "(anonymous namespace)::";
    int templateDepth = 0;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        char character = signature[i];
        if (character == '<' || character == '>') {
            templateDepth += character == '<' ? 1 : -1;
        } else if (templateDepth > 0) {
            continue;
        } else if (character == '(') {
            if (!signature.substr(i).starts_with(unnamed)) break;
            i += unnamed.size() - 1;
        } else if (character == ' ' || character == '*' || character == '&') {
            length = 0;  // That was the return type.
        } else {
            if (character == ':') {
                character = '.';
                ++i;
            }
            // Text beyond the buffer's 256 characters is dropped.
            if (length < text.size()) text[length++] = character;
            // Stops before the operator's symbol, where `<` or `(` would be misread.
            if (character == 'r' && Text().ends_with(".operator")) break;
        }
    }
    // A class outside any namespace has its own name as its only category.
    if (std::ranges::count(Text(), '.') == 1) length = Text().find('.');
}

bool CallSiteCategories::Contains(std::string_view category) const {
    const std::string_view deepest = Text();
    // "Game.Shop" matches "Game.Shop.Buy", but "Game.Sh" does not, as no dot follows it.
    return !category.empty() && deepest.starts_with(category) &&
           (deepest.size() == category.size() || deepest[category.size()] == '.');
}

}  // namespace Nembril
