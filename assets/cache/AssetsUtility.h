#pragma once

#include "assets/AssetsConfigNode.h"
#include "assets/cache/AssetMetadata.h"

/// How addresses and the cache's paths are made. Paths are relative to the persistent folder.
namespace Nembril::Assets::AssetsUtility {

inline constexpr std::string_view ResourcesRelativePath = "AssetBundles";
inline constexpr std::string_view TemporaryFilesRelativePath = "Temp";

/// Throws `std::invalid_argument` for an empty base.
std::string CombineUri(std::string_view baseUri, std::string_view relativeUri);

std::string GetFilePathInCache(std::string_view relativePath);
std::string GetVariantCachePath(const AssetsResource& resource, const AssetsResourceVariant& variant);

/// Without an extension. Whatever the address holds, this is a plain name directly in the temporary folder.
std::string GetTemporaryBasePath(std::string_view url);
/// With the extension of its record, if it has one.
std::string GetTemporaryCachePathForUrl(std::string_view url, std::optional<AssetMetadata>& metadata);

/// Those that a download may get from its content type.
inline constexpr std::array<std::string_view, 5> KnownExtensions{".mp4", ".html", ".png", ".gif", ".jpg"};

/// The extension that a download of this content type gets; empty for most.
std::string_view ExtensionFor(std::string_view contentType);
bool IsKnownExtension(std::string_view extension);
/// Whether the path lies inside the folder of configured resources or that of temporary ones.
bool IsInsideCacheFolders(std::string_view relativePath);

}  // namespace Nembril::Assets::AssetsUtility
