/*
 * Unpacks the file entries of an archive into a map from name to bytes, piece by piece, asking the
 * caller at each piece whether to go on. A failed open or read, an exceeded limit or a refusal
 * ends in nullopt, and what was unpacked so far is dropped.
 */
#include "engine/bundles/ZipArchive.h"

#include <zip.h>

namespace Engine {
namespace {

constexpr std::size_t MostBytes = std::size_t{256} << 20;

}  // namespace

std::optional<ZipArchive> ZipArchive::Read(const std::filesystem::path& file, const std::function<bool(float)>& goOn) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip) return std::nullopt;

    ZipArchive archive;
    if (const char* comment = zip_get_archive_comment(zip.get(), nullptr, 0)) archive.comment = comment;
    std::vector<char> piece(1 << 16);
    std::size_t total = 0;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(zip.get(), index, 0);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip.get(), index, 0),
                                                                       zip_fclose);
        if (!name || !entry) return std::nullopt;
        if (std::string_view(name).ends_with('/')) continue;

        // Made before the first read, so that an empty file still gets its entry.
        std::string& bytes = archive.files[name];
        while (const zip_int64_t size = zip_fread(entry.get(), piece.data(), piece.size())) {
            if (size < 0) return std::nullopt;
            total += size;
            // Progress counts entries, not bytes: four of them report 0, 0.25, 0.5 and 0.75. The
            // total is checked before the piece is kept, so the map never holds more than the
            // limit.
            if (total > MostBytes || !goOn(float(index) / float(count))) return std::nullopt;
            bytes.append(piece.data(), size);
        }
    }
    return archive;
}

}  // namespace Engine
