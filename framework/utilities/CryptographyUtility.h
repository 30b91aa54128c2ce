#pragma once

#include <string>
#include <string_view>

namespace Nembril::CryptographyUtility {

/// The digest of the bytes as 32 lower-case hexadecimal digits.
std::string MD5(std::string_view data);

}  // namespace Nembril::CryptographyUtility
