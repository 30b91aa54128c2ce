#include "assets/cache/AssetsUtility.h"

#include "assets/cache/Cache.h"
#include "platform/text/Unicode.h"

namespace Nembril::Assets::AssetsUtility {
namespace {

/// Leaves room for the hash and an extension within what a file system allows.
constexpr std::size_t LongestName = 200;

using TypeAndExtension = std::pair<std::string_view, std::string_view>;
constexpr std::array<TypeAndExtension, 6> Extensions{{{"video/mp4", ".mp4"},
                                                      {"text/html", ".html"},
                                                      {"image/png", ".png"},
                                                      {"image/gif", ".gif"},
                                                      {"image/jpg", ".jpg"},
                                                      {"image/jpeg", ".jpg"}}};

std::string_view WithoutLeading(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

/// Over the UTF-16 units. Cached files are found by it, so it must never change.
std::int32_t HashOf(std::string_view url) {
    std::array<std::uint32_t, 2> sums{5381, 5381};
    std::size_t units = 0;
    const auto add = [&](char32_t unit) {
        std::uint32_t& sum = sums[units++ % 2];
        sum = sum * 33 ^ unit;
    };
    for (std::size_t position = 0; position < url.size() && url[position] != '\0';) {
        const char32_t character = ::Platform::Unicode::ReadCodePoint(url, position).value_or(U'\uFFFD');
        if (character > 0xFFFF) {
            add(0xD800 + ((character - 0x10000) >> 10));
            add(0xDC00 + (character & 0x3FF));
        } else {
            add(character);
        }
    }
    const std::uint32_t hash = sums[0] + sums[1] * 1566083941u;
    return static_cast<std::int32_t>(hash >> 31 ? -hash : hash);
}

}  // namespace

std::string CombineUri(std::string_view baseUri, std::string_view relativeUri) {
    if (baseUri.empty()) throw std::invalid_argument("Server url cannot be empty.");
    return fmt::format("{}/{}", baseUri.substr(0, baseUri.find_last_not_of('/') + 1), WithoutLeading(relativeUri, "/"));
}

std::string GetFilePathInCache(std::string_view relativePath) {
    return fmt::format("{}/{}", ResourcesRelativePath, WithoutLeading(relativePath, "/\\"));
}

std::string GetVariantCachePath(const AssetsResource& resource, const AssetsResourceVariant& variant) {
    return GetFilePathInCache(variant.identifier.empty() ? resource.Identifier()
                                                         : resource.Identifier() + '/' + variant.identifier);
}

std::string GetTemporaryBasePath(std::string_view url) {
    std::string_view file = url.substr(0, url.find_first_of("?#"));
    file.remove_prefix(file.find_last_of("/\\") + 1);
    std::string name(file.substr(0, std::min(file.rfind('.'), LongestName)));
    // A control character, the null among them, would cut the path short or make it one no file system takes.
    std::ranges::replace_if(name, [](unsigned char character) { return character < ' '; }, '_');
    return fmt::format("{}/{}_{}", TemporaryFilesRelativePath, name, HashOf(url));
}

std::string GetTemporaryCachePathForUrl(std::string_view url, std::optional<AssetMetadata>& metadata) {
    const std::string basePath = GetTemporaryBasePath(url);
    metadata = Cache::MetadataOf(basePath);
    return metadata ? basePath + metadata->fileExtension : basePath;
}

std::string_view ExtensionFor(std::string_view contentType) {
    const auto* found = std::ranges::find(Extensions, contentType, &TypeAndExtension::first);
    return found == Extensions.end() ? std::string_view() : found->second;
}

bool IsKnownExtension(std::string_view extension) {
    return std::ranges::count(KnownExtensions, extension) > 0;
}

bool IsInsideCacheFolders(std::string_view relativePath) {
    const std::filesystem::path path = std::filesystem::path(relativePath).lexically_normal();
    if (path.is_absolute() || std::distance(path.begin(), path.end()) < 2) return false;
    return *path.begin() == ResourcesRelativePath || *path.begin() == TemporaryFilesRelativePath;
}

}  // namespace Nembril::Assets::AssetsUtility
