#pragma once

#include "engine/Engine.h"
#include "engine/ui/widgets/Label.h"

namespace Desktop {

/// The privacy and terms popup. It covers the game, takes every touch, and goes away only when it is accepted.
class PrivacyPopup final : public Engine::Component {
public:
    struct Texts {
        std::string title;
        std::string description;
        std::string termsLabel;
        std::string privacyLabel;
        std::string acceptLabel;
        std::string termsUrl;
        std::string privacyUrl;
        /// Shown to one who tries to get past the popup.
        std::string cancelMessage;
    };

    static void Describe(Engine::TypeBuilder<PrivacyPopup>& type);
    static PrivacyPopup& Show(const Texts& texts, bool pausesEngine);

    Engine::Event<> Accepted;

private:
    void OpenTerms();
    void OpenPrivacyPolicy();
    void Refuse();
    void Accept();

    Engine::Ref<Engine::Label> _title;
    Engine::Ref<Engine::Label> _description;
    Engine::Ref<Engine::Label> _termsLabel;
    Engine::Ref<Engine::Label> _privacyLabel;
    Engine::Ref<Engine::Label> _acceptLabel;
    Engine::Ref<Engine::Label> _cancelMessage;

    std::string _termsUrl;
    std::string _privacyUrl;
    /// The time scale to go back to, while the engine is paused for the popup.
    std::optional<float> _resumeScale;
};

}  // namespace Desktop
