#pragma once

#include <array>
#include <string_view>

namespace Nembril {

/// The categories of a log call: every dot-prefix of "Namespace.Class.Method". A lambda counts as the function that
/// holds it; template arguments and unnamed namespaces are left out. Nothing is allocated.
class CallSiteCategories {
public:
    /// Takes what `std::source_location::function_name` gives.
    explicit CallSiteCategories(std::string_view signature);

    /// The deepest category.
    std::string_view Text() const { return {text.data(), length}; }
    bool Contains(std::string_view category) const;

private:
    std::array<char, 256> text;
    std::size_t length = 0;
};

}  // namespace Nembril
