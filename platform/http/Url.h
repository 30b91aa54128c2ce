#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// An absolute address taken apart. Nothing is decoded, and the fragment is dropped.
struct Url {
    /// None for a text that does not begin with a scheme and "://".
    static std::optional<Url> Parse(std::string_view text);

    /// Without the user and the port.
    std::string_view Host() const;
    std::string ToString() const { return scheme + "://" + authority + path + query; }

    std::string scheme;
    std::string authority;
    /// Empty, or beginning with a slash.
    std::string path;
    /// Empty, or beginning with a question mark.
    std::string query;
};

}  // namespace Platform
