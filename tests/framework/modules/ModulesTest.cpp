#include "framework/activity/IActivityService.h"
#include "framework/commands/Commands.h"
#include "framework/localization/MessageDialogContent.h"
#include "framework/waits/WindowWaits.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/framework/Matchers.h"
#include "tests/framework/modules/FakeModules.h"

namespace Nembril {
namespace {

class ModulesTest : public FrameworkTest {
protected:
    template <class... Modules>
    void BootModules() {
        Types::Register<Modules...>();
        BootWith(R"({"servicesFacade":{"initializeCoreAutomatically":true},"a":{"b":1}})");
    }

    void Enter() {
        Core::Activity()->Enter([this](bool succeeded) { _results.push_back(Format("entered {0}", succeeded)); });
    }
    void Exit() {
        Core::Activity()->Exit([this](bool succeeded) { _results.push_back(Format("left {0}", succeeded)); });
    }
    std::vector<std::string> Results() { return std::exchange(_results, {}); }
    static FakeStates& States() { return *Core::GetService<FakeStates>(); }
    static FakeWindow& Window() { return Core::GetService<FakeUI>()->window; }

private:
    std::vector<std::string> _results;
};

TEST_F(ModulesTest, ActivityEntriesNestAndSucceedWithoutAnyModule) {
    BootModules<>();
    Enter();
    Enter();
    Exit();
    EXPECT_THAT(Results(), ElementsAre("entered True", "entered True"));
    EXPECT_TRUE(Core::Activity()->IsEntered());
    Exit();
    EXPECT_THAT(Results(), ElementsAre("left True", "left True"));
    Core::RequestBack();
}

TEST_F(ModulesTest, AnActivityWaitsForTheStateMachineAndItsSwitch) {
    BootModules<FakeStates, FakeUI>();
    States().isStarted = false;
    Enter();
    Exit();
    EXPECT_THAT(Results(), ElementsAre("entered False", "left True"));

    Enter();
    States().EnterState("menu");
    States().StartUp();
    States().FinishSwitch();
    EXPECT_THAT(Results(), IsEmpty());
    States().FinishSwitch();
    EXPECT_THAT(Results(), ElementsAre("entered True"));
    EXPECT_TRUE(Window().isVisible && States().active == &States().activity);

    Exit();
    EXPECT_TRUE(!Window().isVisible && States().next == &States().menu);
}

TEST_F(ModulesTest, AnExitDuringTheSwitchWaitsForItAndANewEntryCancelsThat) {
    BootModules<FakeStates, FakeUI>();
    Core::Activity()->Enter();
    Exit();
    Enter();
    EXPECT_THAT(Results(), ElementsAre("left False", "entered True"));
    Exit();
    EXPECT_THAT(Results(), IsEmpty());
    States().FinishSwitch();
    EXPECT_THAT(Results(), ElementsAre("left True"));
    EXPECT_EQ(States().next, &States().menu);
}

TEST_F(ModulesTest, AnActivityStateThatIsDroppedIsEnteredAgainAndCanStillBeLeft) {
    BootModules<FakeStates, FakeUI>();
    Enter();
    States().FinishSwitch();
    States().ExitState(States().activity);
    EXPECT_FALSE(Window().isVisible);

    States().FinishSwitch();
    States().FinishSwitch();
    EXPECT_TRUE(Window().isVisible && States().active == &States().activity);
    Exit();
    EXPECT_EQ(States().next, &States().menu);
}

TEST_F(ModulesTest, AWindowThatRefusesFailsTheEntry) {
    BootModules<FakeUI>();
    Window().refuses = true;
    Enter();
    Exit();
    EXPECT_THAT(Results(), ElementsAre("entered False", "left False"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Something is interfering with ActivityWindow")));
}

TEST_F(ModulesTest, ThePluginsBringPatchesAndBlockTouches) {
    BootModules<FakePlugins>();
    auto& plugins = *Core::GetService<FakePlugins>();
    EXPECT_THAT(plugins.events, ElementsAre("core_config_hash_mismatch"));

    plugins.parameters["CORE_CONFIG_DIFF"] = R"({"a":{"b":2}})";
    plugins.Initialized.Raise();
    EXPECT_EQ(Core::Config()->GetProperty("a/b")->Value(), "2");
    plugins.parameters["CORE_CONFIG_DIFF"] = R"({"a":{"b":3}})";
    plugins.NewConfigDownloaded.Raise();

    plugins.system.DisableAllTouches.Raise();
    EXPECT_TRUE(Core::Activity()->IsEntered());
    BootModules<>();
    EXPECT_EQ(Core::Config()->GetProperty("a/b")->Value(), "3");
}

TEST_F(ModulesTest, BackGoesToTheStateMachineBeforeItHidesAWindow) {
    BootModules<FakeUI>();
    Window().isVisible = true;
    Core::RequestBack();
    EXPECT_FALSE(Window().isVisible);

    BootModules<FakeStates>();
    Window().isVisible = true;
    Core::RequestBack();
    EXPECT_TRUE(Window().isVisible && States().backRequests == 1);
}

TEST_F(ModulesTest, AWindowWaitLastsWhileTheWindowIsQueued) {
    EXPECT_FALSE(WaitForWindowShow("any").KeepWaiting());
    BootModules<FakeUI>();
    Window().refuses = Window().isQueued = true;
    WaitForWindowShow shown("any");
    EXPECT_TRUE(shown.KeepWaiting());
    Window().isVisible = true;
    EXPECT_FALSE(shown.KeepWaiting());
    EXPECT_TRUE(WaitForWindowHide(&Window()).KeepWaiting());
}

TEST_F(ModulesTest, ALocalizedTextIsFormattedOnlyWithALocalizationService) {
    LocalizedText text("{0} and {1}", false, {LocalizedEntry("key"), LocalizedEntry("literal", false)});
    EXPECT_EQ(text.Value(), "{0} and {1}");

    BootModules<FakeLocalization>();
    auto& parameter = SceneObject::Create("Button").Add<LanguageParam>();
    parameter.language = "de";
    TypeOf<LocalizationCommands>().attributes.Find<EventMethodAttribute>()->call(Value::Of(parameter));
    text.UpdateValue();
    EXPECT_EQ(text.Value(), "de:key and literal");

    int updates = 0;
    const auto listening = text.ValueUpdated.Subscribe([&] { ++updates; });
    text.BeginBatchEdit();
    text.SetLocalizedStringKey("{2}|{3}");
    text.SetRawStringParameter(3, "last");
    EXPECT_THROW(text.SetRawStringParameter(-1, "refused"), std::invalid_argument);
    text.EndBatchEdit();
    EXPECT_EQ(text.ToString(), "de:de:|last");
    EXPECT_EQ(updates, 1);
}

TEST_F(ModulesTest, ADialogsOlderFieldsMoveIntoItsContents) {
    BootModules<FakeLocalization>();
    MessageDialogContent dialog{
        .title = "Hi {0}", .titleParams = {"you"}, .buttons = {"Pay {0}", "No"}, .buttonParams = {{"5"}}};
    dialog.Validate();
    dialog.Validate();
    EXPECT_EQ(dialog.titleContent.Value(), "en:Hi you");
    EXPECT_EQ(dialog.buttonsContent.at(0).Value() + dialog.buttonsContent.at(1).Value(), "en:Pay 5en:No");
    EXPECT_TRUE(dialog.title.empty() && dialog.buttons.empty());
}

}  // namespace

}  // namespace Nembril
