#pragma once

#include "framework/Nembril.h"

namespace Nembril::Assets {

/// The record that makes a file count as cached. It is named after the file without the extension that it tells of.
struct AssetMetadata {
    static void Describe(TypeBuilder<AssetMetadata>& type) {
        type.Field("fileVersion", &AssetMetadata::fileVersion)
            .Field("mimeType", &AssetMetadata::mimeType)
            .Field("fileExtension", &AssetMetadata::fileExtension);
    }

    std::uint32_t fileVersion = 0;
    std::optional<std::string> mimeType;
    std::string fileExtension;
};

}  // namespace Nembril::Assets
