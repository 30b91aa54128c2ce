#pragma once

#include <string_view>

namespace Nembril::Data::Config {

/// The MD5 digest of the packaged configuration as the build saw it. The build writes its definition.
struct ConfigHash {
    static const std::string_view HashValue;
};

}  // namespace Nembril::Data::Config
