/*
 * Hashes the bytes in one OpenSSL call and prints each digest byte with two digits, so that 0x0a
 * becomes "0a", not "a".
 */
#include "framework/utilities/CryptographyUtility.h"

#include <openssl/evp.h>

namespace Nembril::CryptographyUtility {

std::string MD5(std::string_view data) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Nembril::CryptographyUtility
