#pragma once

#include <stdexcept>

namespace Nembril {

/// Thrown by what is left of containers, which did the work of property trees in earlier releases.
class NotSupportedError : public std::logic_error {
public:
    NotSupportedError() : std::logic_error("This operation is no longer supported, due to Container being removed") {}
};

}  // namespace Nembril
