/*
 * Gives a test its own editable copy of the shipped content. Edits treat a file as plain text, not
 * as parsed YAML: they read it whole, change the string and write it back through Write, so all
 * that they do not touch stays as it was. A missing file or list and a failed write all end in an
 * exception.
 */
#include "tests/playtest/ContentCopy.h"

#include "engine/core/Text.h"
#include "engine/runtime/AppInfo.h"

namespace Tarnwick::Playtest {

using namespace Engine;

ContentCopy::ContentCopy() {
    // Without the recursive option only the files at the top level would be copied.
    std::filesystem::copy(AppInfo::ShippedContentFolder(), Path(), std::filesystem::copy_options::recursive);
}

std::string ContentCopy::Read(const std::filesystem::path& file) const {
    auto text = ReadFile(Path() / file);
    if (!text) throw std::runtime_error("The content has no " + file.string());
    return *std::move(text);
}

void ContentCopy::Write(const std::filesystem::path& file, std::string_view text) const {
    // Lets a test write into a folder that the content does not have yet; an existing one is left
    // alone.
    std::filesystem::create_directories((Path() / file).parent_path());
    if (const auto error = WriteFileAtomically(Path() / file, text))
        throw std::system_error(error, "Cannot write " + file.string());
}

void ContentCopy::Append(const std::filesystem::path& file, std::string_view text) const {
    // The line break keeps the new text apart from a last line that has none. The file must exist,
    // since Read throws otherwise.
    Write(file, Read(file) + "\n" + std::string(text));
}

namespace {

/// Where the names of the list in brackets that follows "key:" begin and end.
std::pair<std::size_t, std::size_t> ListIn(const std::string& text, const std::filesystem::path& file,
                                           std::string_view key) {
    // Matches this exact spelling, with one space and the bracket on the key's own line, and takes
    // the first place where it occurs.
    const std::string opening = fmt::format("{}: [", key);
    const auto start = text.find(opening);
    // Searching from npos finds nothing, so one check afterwards covers both a missing key and a
    // missing bracket.
    const auto end = text.find(']', start);
    if (start == std::string::npos || end == std::string::npos)
        throw std::runtime_error(fmt::format("{} has no list {}", file.string(), key));
    // The end is exclusive: "key: [A, B]" gives 6 and 10, the place of the closing bracket.
    return {start + opening.size(), end};
}

}  // namespace

void ContentCopy::AddToList(const std::filesystem::path& file, std::string_view key,
                            std::span<const std::string> names) const {
    std::string text = Read(file);
    // Inserts right before the closing bracket. The leading comma relies on a name already
    // standing there: [A] with B and C becomes [A, B, C].
    text.insert(ListIn(text, file, key).second, fmt::format(", {}", fmt::join(names, ", ")));
    Write(file, text);
}

std::vector<std::string> ContentCopy::List(const std::filesystem::path& file, std::string_view key) const {
    const std::string text = Read(file);
    const auto [start, end] = ListIn(text, file, key);
    std::vector<std::string> names;
    for (const std::string_view name : Split(std::string_view(text).substr(start, end - start), ',')) {
        // Trims the space that follows each comma, and copies the name because the view points
        // into the local text.
        names.emplace_back(Trim(name));
    }
    return names;
}

}  // namespace Tarnwick::Playtest
