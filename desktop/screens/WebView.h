#pragma once

#include "engine/Engine.h"
#include "engine/ui/widgets/Image.h"
#include "engine/video/VideoPlayer.h"

namespace Desktop {

/// Shows the first picture or video of a local page, and lays out no HTML. Pages come from a server, so the only files
/// that one can show are those that were handed over for its placeholders.
class WebView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WebView>& type);

    /// `placeholders` is a JSON object of local paths, and the page replaces the one shown before. False, after a
    /// warning, when there is nothing to show.
    bool Load(const std::string& pageFile, const std::string& placeholders);

    Engine::Event<> Clicked;

private:
    bool ShowPicture(const std::string& file);
    bool ShowVideo(const std::string& file);
    void Click() { Clicked.Raise(); }

    Engine::Ref<Engine::Image> _picture;
};

}  // namespace Desktop
