/*
 * Splits an address from left to right, each part ending where a delimiter of a later one begins,
 * and finds the host within the authority on request.
 */
#include "platform/http/Url.h"

namespace Platform {

std::optional<Url> Url::Parse(std::string_view text) {
    const auto takeUpTo = [&](std::string_view stops) {
        const std::string_view piece = text.substr(0, text.find_first_of(stops));
        text.remove_prefix(piece.size());
        return std::string(piece);
    };
    constexpr std::string_view Separator = "://";
    Url url{.scheme = takeUpTo(":/?#")};
    if (url.scheme.empty() || !text.starts_with(Separator)) return std::nullopt;
    text.remove_prefix(Separator.size());
    url.authority = takeUpTo("/?#");
    url.path = takeUpTo("?#");
    url.query = takeUpTo("#");
    return url;
}

std::string_view Url::Host() const {
    // Without an "@", `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole
    // authority.
    const std::string_view hostAndPort = std::string_view(authority).substr(authority.rfind('@') + 1);
    // "[::1]" ends in a bracket and has no port to cut, though it holds colons.
    return hostAndPort.ends_with(']') ? hostAndPort : hostAndPort.substr(0, hostAndPort.rfind(':'));
}

}  // namespace Platform
