/*
 * Tells the reflection system which fields and bases the section types have, and looks up the guid
 * of the sheet that editing tools prefer. The fields of `ConfigNode` itself are bookkeeping for
 * those tools, so each carries `DontSerializeToConfig`.
 */
#include "framework/config/ConfigNode.h"

namespace Nembril {

void GoogleSheetsCache::Describe(TypeBuilder<GoogleSheetsCache>& type) {
    type.Field("url", &GoogleSheetsCache::url)
        .Field("sheetsNames", &GoogleSheetsCache::sheetsNames)
        .Field("sheetsGuids", &GoogleSheetsCache::sheetsGuids)
        .Field("preferredSheet", &GoogleSheetsCache::preferredSheet);
}

std::string GoogleSheetsCache::PreferredSheetGuid() const {
    // The two lists run in parallel, and the first match wins. A missing name gives
    // `sheetsNames.size()`, which fails the test below. With three names and two guids, a match at
    // position 2 is not below min(3, 2) and also gives an empty string.
    const std::size_t position = std::ranges::find(sheetsNames, preferredSheet) - sheetsNames.begin();
    return position < std::min(sheetsNames.size(), sheetsGuids.size()) ? sheetsGuids[position] : std::string();
}

void ConfigNode::Describe(TypeBuilder<ConfigNode>& type) {
    // `UpdateInPlace` finds the controller and the notifier through these bases; without them a
    // patch would neither ask nor tell the section.
    type.Base<IExternalUpdateController>()
        .Base<IExternalUpdateNotifier>()
        .Base<IDeserializationCallback>()
        .Field("useThisConfig", &ConfigNode::useThisConfig, DontSerializeToConfig{})
        .Field("isUpToDateWithConfig", &ConfigNode::isUpToDateWithConfig, DontSerializeToConfig{})
        .Field("googleSheetsCache", &ConfigNode::googleSheetsCache, DontSerializeToConfig{});
}

void JsonConfigNode::Describe(TypeBuilder<JsonConfigNode>& type) {
    type.Base<IExternalUpdateController>().Base<IExternalUpdateNotifier>();
}

}  // namespace Nembril
