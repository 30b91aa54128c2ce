#pragma once

#include "desktop/Phone.h"
#include "engine/core/MainThread.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Core.h"
#include "framework/Framework.h"
#include "privacy/Privacy.h"
#include "tests/support/EngineTest.h"

namespace Desktop {

using namespace Engine;

/// The services on the simulated phone, with the shipped content and configuration.
class PhoneTest : public EngineTest {
protected:
    PhoneTest() : EngineTest(ShippedContent::Yes) {}
    ~PhoneTest() override { runtime.reset(); }

    /// Starts the program afresh on the same data folder, in a scene of these objects.
    void Boot(std::string_view profileText = "", std::string_view objects = "{}") {
        Restart();
        DeviceProfile profile = DeviceProfile::Default();
        profile.Override(profileText);
        phone = Phone::PlugIn(std::move(profile));
        RegisterDesktopTypes();
        Nembril::InstallFramework(*runtime);
        Nembril::InstallPrivacy(*runtime);
        Content::AddText(fmt::format("Scene Test: {}\n", objects), "test.yaml");
        runtime->Start("Test");
    }

    /// Like the base's, but with a clock that stands still while an answer is on its way.
    void RunFor(double seconds) {
        EXPECT_TRUE(RunUntil([end = Time::RealNow() + seconds] { return Time::RealNow() >= end; }, seconds + 1));
    }
    /// Lets the phone's answers, and those that they lead to, arrive.
    void Settle() { RunFor(0.4); }

    /// From the next boot on, a packaged resource has the first `from` in it replaced.
    void EditResource(const std::string& path, std::string_view from, std::string_view to) {
        if (options.app.contentFolder != _editedContent.Path()) {
            std::filesystem::copy(options.app.contentFolder / "", _editedContent.Path(),
                                  std::filesystem::copy_options::recursive);
            options.app.contentFolder = _editedContent.Path();
        }
        const auto file = _editedContent.Path() / "resources" / path;
        std::string text = ReadFile(file).value();
        ASSERT_FALSE(WriteFileAtomically(file, text.replace(text.find(from), from.size(), to)));
    }

    static Button* FindButton(std::string_view name) {
        const auto buttons = Button::Touchable();
        const auto found =
            std::ranges::find(buttons, name, [](Button* button) -> auto& { return button->Object().Name(); });
        return found == buttons.end() ? nullptr : *found;
    }

    /// Waits until a finger can reach the button, and taps it.
    void Tap(std::string_view name) {
        ASSERT_TRUE(RunUntil([&] { return FindButton(name) != nullptr; })) << name;
        Input::Tap(FindButton(name)->ScreenPosition());
    }

    /// As if the popup had been accepted in an earlier run.
    static void StoreAcceptedPrivacy() {
        Preferences::SetInt("consent_status_PrivacyPolicy", 1);
        Preferences::SetInt("consent_status_Analytics", 1);
    }

    void AcceptPrivacy() {
        Tap("Accept");
        Settle();
    }

    /// This run's calls to that part of the phone that begin so, each written like `logEvent("ad",{"a":1})`.
    static std::vector<std::string> Calls(std::string_view to, std::string_view beginning = "") {
        std::vector<std::string> calls;
        const std::string journal = ReadFile(Phone::JournalFile()).value();
        const std::string head = fmt::format(R"({{"to":"{}","call":")", to);
        for (const std::string_view line : Split(journal, '\n')) {
            if (!line.starts_with(head) || !line.ends_with("]}")) continue;
            std::string call(line.substr(head.size(), line.size() - head.size() - 2));
            constexpr std::string_view beforeArguments = R"(","args":[)";
            call.replace(call.find(beforeArguments), beforeArguments.size(), "(").push_back(')');
            if (call.starts_with(beginning)) calls.push_back(std::move(call));
        }
        return calls;
    }

    Ref<Phone> phone;

private:
    TemporaryFolder _editedContent;
};

}  // namespace Desktop
