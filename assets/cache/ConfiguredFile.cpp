#include "assets/cache/ConfiguredFile.h"

#include "assets/cache/AssetsUtility.h"
#include "assets/cache/Cache.h"
#include "framework/log/Log.h"

namespace Nembril::Assets {

ConfiguredFile::ConfiguredFile(AssetsConfigNode& section, const ResourceName& name)
    : config(section),
      resource(section.FindResource(name.resource)),
      variant(name.variant ? resource.GetVariant(*name.variant) : resource.GetVariant()) {}

std::string ConfiguredFile::Url() const {
    const auto& server = variant.customServerConfig.url.empty() ? config.serverConfig : variant.customServerConfig;
    return AssetsUtility::CombineUri(server.url, variant.serverRelativePath);
}

std::string ConfiguredFile::CachePath() const {
    return AssetsUtility::GetVariantCachePath(resource, variant);
}

std::string ConfiguredFile::ToString() const {
    return variant.identifier.empty() ? Format("\"{0}\"", resource.Identifier())
                                      : Format("\"{0}\" variant \"{1}\"", resource.Identifier(), variant.identifier);
}

bool ConfiguredFile::HasUsablePackagedCopy() const {
    return !variant.streamingAssetsPath.empty() && variant.versionInStreamingAssets >= variant.requiredVersion &&
           FileUtility::FileExists(variant.streamingAssetsPath, TargetDirectory::StreamingAssets);
}

bool ConfiguredFile::IsCached() const {
    return Cache::IsCachedVersionUpToDate(CachePath(), variant.requiredVersion);
}

bool ConfiguredFile::TakeOverFormerFile() const {
    const std::string formerPath = AssetsUtility::GetFilePathInCache(variant.serverRelativePath);
    if (formerPath == CachePath() || !Cache::IsCachedVersionUpToDate(formerPath, variant.requiredVersion)) return false;
    Log::InfoFormat("Moving resource {0} to the new path...", *this);
    Cache::DeleteFile(CachePath(), false);  // An outdated file would stay in the way, and be served as the new one.
    return Cache::MoveFile(formerPath, CachePath());  // A move that fails leaves the file to be downloaded anew.
}

}  // namespace Nembril::Assets
