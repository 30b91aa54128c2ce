#pragma once

#include <string>

namespace Nembril {

/// Type attribute, once for each name under which configurations and stored objects knew the type before. It is not
/// inherited.
struct FormerlyKnownAsAttribute {
    /// A full name or a qualified one.
    std::string PreviousName;
};

}  // namespace Nembril
