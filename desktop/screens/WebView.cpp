/*
 * Finds the first tag of a page that can be shown and puts its file into the picture widget. Load
 * removes an earlier video player, lets FindMedia pair a tag with one of the supplied files, and
 * returns the result of ShowPicture or ShowVideo. Addresses written in the page itself are not
 * opened.
 */
#include "desktop/screens/WebView.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace Desktop {
namespace {

using namespace Engine;

struct Media {
    bool isVideo;
    std::string file;
};

/// The first "img", "video" or "source" tag that names a placeholder.
std::optional<Media> FindMedia(std::string_view page, const std::string& placeholders) {
    // Malformed JSON gives a discarded value here, not an exception, and so fails the object
    // check.
    const auto files = nlohmann::json::parse(placeholders, nullptr, false);
    if (!files.is_object()) return std::nullopt;
    for (const std::string_view piece : Split(page, '<')) {
        const std::string_view tag = piece.substr(0, piece.find('>'));
        // A tag "img src=a" gives the name "img", while a closing "/video" matches nothing.
        const std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n"));
        const bool isVideo = EqualsIgnoringCase(name, "video") || EqualsIgnoringCase(name, "source");
        if (!isVideo && !EqualsIgnoringCase(name, "img")) continue;
        for (const auto& [placeholder, file] : files.items()) {
            // A tag that names no known placeholder is passed over, and the search goes on.
            if (file.is_string() && tag.find(placeholder) != tag.npos) return Media{isVideo, file.get<std::string>()};
        }
    }
    return std::nullopt;
}

}  // namespace

void WebView::Describe(TypeBuilder<WebView>& type) {
    type.Field("picture", &WebView::_picture, Required{}).Method("Click", &WebView::Click);
}

bool WebView::Load(const std::string& pageFile, const std::string& placeholders) {
    // A view that is loaded again leaves the last page's video behind.
    if (auto* player = Object().Find<VideoPlayer>()) player->DestroyComponent();
    // An unreadable page counts as an empty one and ends in the warning.
    const auto media = FindMedia(ReadFile(pageFile).value_or(""), placeholders);
    if (media) return media->isVideo ? ShowVideo(media->file) : ShowPicture(media->file);
    EngineLog::Warning("The page {} has no picture or video to show.", pageFile);
    return false;
}

bool WebView::ShowPicture(const std::string& file) {
    const auto [texture, error] = Texture::Decode(ReadFile(file).value_or(""));
    if (texture) {
        texture->SetOnlyDrawn(true);
    } else {
        EngineLog::Warning("The picture {} cannot be shown. {}", file, error);
    }
    // The null of a failed decode is passed on too, in place of the last page's texture.
    _picture->SetTexture(texture);
    return texture != nullptr;
}

bool WebView::ShowVideo(const std::string& file) {
    VideoPlayer& player = Object().Add<VideoPlayer>();
    player.SetUrl(file);
    if (!player.Prepare()) return false;
    // The size is read only after Prepare has succeeded, and the target is made to match it.
    const auto texture = std::make_shared<RenderTexture>(player.VideoSize().x, player.VideoSize().y);
    player.SetTargetTexture(texture);
    _picture->SetTexture(texture);
    return true;
}

}  // namespace Desktop
