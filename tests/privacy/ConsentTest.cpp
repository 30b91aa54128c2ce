/*
 * Starts the framework on a simulated phone and checks how consent is asked for, stored, announced
 * and passed on to the analytics and crash plugins. Most tests edit the configuration or
 * preferences first, then call BootAndListen, then answer the popup with AcceptPrivacy. Edits have
 * to come before the start that is meant to see them. Starting again within a test plays a
 * restart: stored answers survive it, while the recorded plugin calls begin afresh. Scripted views
 * and an in-memory data service take the place of real ones, and are chosen by type name through
 * the configuration.
 */
#include "engine/core/Preferences.h"
#include "framework/modules/IDataService.h"
#include "framework/services/CoreService.h"
#include "framework/text/Format.h"
#include "privacy/consent/IConsentService.h"
#include "privacy/consent/stores/PlayerPrefsConsentStatusData.h"
#include "privacy/consent/views/IConsentView.h"
#include "tests/desktop/PhoneTest.h"

namespace Nembril {
namespace {

using namespace testing;
using enum ConsentType;
using enum ConsentStatus;

/// Denies what it is asked, or fails.
template <bool Fails>
struct ScriptedView final : IConsentView {
    // The configuration picks a view by this name, so the two instantiations need different ones.
    static void Describe(TypeBuilder<ScriptedView>& type) {
        type.Name(Fails ? "Test.FailingView" : "Test.DenyingView").template Base<IConsentView>();
    }
    // Supporting everything lets a test list the view under whichever consent type it needs.
    ConsentType SupportedConsentTypes() const override { return All; }
    Task<ConsentViewResult> Show(ConsentStates states) override {
        // The answer comes a frame after the question, so the asker really has to wait for it. The
        // states were taken by value and live on in the coroutine across that wait.
        co_await NextFrame();
        if (Fails) co_return ConsentViewResult("broken");
        // The advertising identifier is left out of the reply altogether, neither granted nor
        // denied; the other states asked for come back denied.
        std::erase_if(states, [](const ConsentState& state) { return state.Type == AdvertisingIdentifier; });
        for (ConsentState& state : states) state.Status = Denied;
        co_return ConsentViewResult(states);
    }
};

// A data service that keeps its properties in memory. Saving writes nothing: it counts the call
// and reports success before it returns.
struct MemoryData final : CoreService, IDataService {
    static void Describe(TypeBuilder<MemoryData>& type) {
        type.Name("Nembril.Data.DataService").Base<IDataService>().Attribute(RequiredServicesAttribute{});
    }
    void OnInitialize() override {}
    void OnDeinitialize() override {}
    std::string DefaultLocalContainerKey() const override { return "local"; }
    // Since no container ever counts as ready here, a store can learn of one only through the
    // event that the test raises.
    bool IsContainerInitialized(const std::string&) const override { return false; }
    void Save(const std::string& key, std::function<void(const std::string&, bool)> callback) override {
        ++saves;
        callback(key, true);
    }
    ISmartProperty& GetOrAddProperty(const std::string& key, std::unique_ptr<ISmartProperty> initial,
                                     const std::string&) override {
        // A key asked for again keeps its first property, and the new initial value is dropped.
        // The reference stays good as more keys are added, because the property is held by
        // pointer.
        return *properties.try_emplace(key, std::move(initial)).first->second;
    }

    std::map<std::string, std::unique_ptr<ISmartProperty>> properties;
    int saves = 0;
};

class Consent : public Desktop::PhoneTest {
protected:
    Consent() { Engine::Types::Register<ScriptedView<true>, ScriptedView<false>>(); }

    static IConsentService& Service() { return *Core::GetService<IConsentService>(); }
    static ConsentStatus StatusOf(ConsentType type) { return Service().GetConsentStatus(type); }

    // Listening begins after Boot, when the service exists, but before Settle, so that changes
    // made while the start settles are caught. The list is cleared first and holds the changes of
    // the latest start only.
    void BootAndListen(std::string_view profile = "") {
        Boot(profile);
        changes.clear();
        Service().ConsentStatusChanged.Subscribe(Lifetime::Endless(), [this](ConsentType type, ConsentStatus status) {
            EXPECT_TRUE(MainThread::IsCurrent());
            changes.push_back(Format("{0} {1}", type, status));
        });
        Settle();
    }
    void EditConfig(std::string_view from, std::string_view to) { EditResource("Core/config.json", from, to); }
    /// Lists a view ahead of the shipped ones.
    void AddView(ConsentType types, std::string_view name, bool automatic = false) {
        // The entry goes in right after the opening bracket, with a comma to join it to what
        // follows. Of two views added in turn, the later one therefore stands first. Doubled
        // braces are the formatter's way of writing single ones.
        const std::string list = R"("consentTypeViewConfigurations": [)";
        EditConfig(
            list, list + fmt::format(
                             R"({{"consentType": {}, "consentViewTypeName": "{}", "askForConsentAutomatically": {}}},)",
                             static_cast<int>(types), name, automatic));
    }
    ConsentViewResult Await(const Task<ConsentViewResult>& ask) {
        EXPECT_TRUE(RunUntil([&] { return ask.IsDone(); }));
        return ask.Result();
    }

    // One entry for each change, in order of arrival, such as "Analytics Granted".
    std::vector<std::string> changes;
};

TEST_F(Consent, NothingIsSwitchedOnUntilThePopupIsAcceptedAndTheAnswerIsOnDiskAtOnce) {
    BootAndListen();
    BootAndListen();  // Quitting with the popup up has granted nothing.
    EXPECT_EQ(StatusOf(Analytics), Unknown);
    EXPECT_THAT(Calls("analytics", "setConsent"), IsEmpty());
    EXPECT_THAT(Calls("crashReports"), IsEmpty());

    AcceptPrivacy();
    // The advertising identifier is not among the changes because the first of the two starts
    // already settled it. After a single start it comes first, as other tests here expect.
    EXPECT_THAT(changes, ElementsAre("PrivacyPolicy Granted", "Analytics Granted"));
    EXPECT_THAT(Calls("analytics", "setConsent"), ElementsAre("setConsent(true)"));
    EXPECT_THAT(Calls("crashReports"), ElementsAre("setCrashlyticsCollectionEnabled(true)"));
    EXPECT_FALSE(Scene::FindByName("core_default_pp_tos_view"));
    // The file is read straight after the acceptance, with no restart between, and 1 is how
    // Granted is stored.
    EXPECT_THAT(ReadFile(dataFolder.Path() / "preferences.json").value(),
                ContainsRegex("consent_status_Analytics\": *1"));

    // A stored answer brings neither a popup nor a change, yet the analytics plugin must be told
    // of it again at each start.
    BootAndListen();
    EXPECT_THAT(Calls("privacyPopup"), IsEmpty());
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_THAT(Calls("analytics", "setConsent"), ElementsAre("setConsent(true)"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(Consent, TheAdvertisingIdentifierFollowsThePhonesSettingAndCannotBeSet) {
    BootAndListen("limitAdTracking: false");
    EXPECT_THAT(changes, ElementsAre("AdvertisingIdentifier Granted"));
    // The Granted stored by the first start does not stick: the phone's setting is read again and
    // wins.
    BootAndListen("limitAdTracking: true");
    EXPECT_THAT(changes, ElementsAre("AdvertisingIdentifier Denied"));

    // Of the two types set together, the identifier is refused with a warning while Profiling
    // still takes effect. Asking for the status of two types at once gives Unknown and the second
    // warning.
    Service().SetConsentStatus(AdvertisingIdentifier | Profiling, Granted);
    EXPECT_EQ(StatusOf(AdvertisingIdentifier), Denied);
    EXPECT_EQ(StatusOf(Profiling), Granted);
    EXPECT_EQ(StatusOf(Profiling | Analytics), Unknown);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no effect"), HasSubstr("bitmask")));
}

TEST_F(Consent, ViewsComeInTheirFixedOrderWhateverTheConfigurationsOrder) {
    AddView(Over16YearsOld, "Test.DenyingView", true);
    BootAndListen();
    AcceptPrivacy();
    // The added view is first in the configuration but answers last. The wildcard stands for the
    // advertising identifier's change, whose value does not matter here.
    EXPECT_THAT(changes, ElementsAre(_, "PrivacyPolicy Granted", "Analytics Granted", "Over16YearsOld Denied"));
}

TEST_F(Consent, AFailingViewVoidsTheAnswersOfTheViewsBeforeIt) {
    AddView(Profiling, "Test.FailingView", true);
    BootAndListen();
    AcceptPrivacy();
    // The popup was accepted, but its answers count only once the views after it have answered
    // too. The identifier's status does not depend on them and stays.
    EXPECT_THAT(changes, ElementsAre("AdvertisingIdentifier Granted"));
    EXPECT_EQ(StatusOf(PrivacyPolicy), Unknown);
    EXPECT_EQ(Await(Service().AskForConsentAsync(Profiling)).Error(), "broken");
}

TEST_F(Consent, OneAcceptanceAnswersOverlappingAsks) {
    BootAndListen();
    // The popup from the start is still up when this second ask is made. Its result lists the
    // privacy policy too, though only Analytics was asked for, because the one popup answers both.
    const auto second = Service().AskForConsentAsync(Analytics);
    Settle();
    AcceptPrivacy();
    EXPECT_THAT(Await(second).ConsentsStates(),
                ElementsAre(ConsentState{PrivacyPolicy, Granted}, ConsentState{Analytics, Granted}));
    EXPECT_FALSE(FindButton("Accept"));
}

TEST_F(Consent, TheManagementViewChangesAnswersAndTheBridgesFollow) {
    BootAndListen();
    EXPECT_EQ(Await(Service().OpenConsentManagementAsync()).Error(), "Configuration consent view is not configured.");
    // The name is read at the start, hence the new start after the edit. The scripted view then
    // turns the accepted answers into denials, and both plugins hear true followed by false.
    EditConfig(R"("consent": {)", R"("consent": {"consentManagementViewTypeName": "Test.DenyingView",)");
    BootAndListen();
    AcceptPrivacy();
    Await(Service().OpenConsentManagementAsync());
    EXPECT_THAT(Calls("analytics", "setConsent"), ElementsAre("setConsent(true)", "setConsent(false)"));
    EXPECT_THAT(Calls("crashReports"), ElementsAre(EndsWith("(true)"), EndsWith("(false)")));
}

TEST_F(Consent, FaultsInTheConfigurationEndAsksWithAnErrorAndLetTheFrameworkStart) {
    AddView(Profiling, "Nembril.AdvertisingIdentifierConsentView");
    AddView(Over16YearsOld, "Test.NoSuchView", true);
    AddView(Over16YearsOld, "Test.NoSuchView");
    // This type exists but is a store and not a view, and is reported as not found. Added last, it
    // stands first in the list, and its error comes first below.
    AddView(Profiling, "Nembril.PlayerPrefsConsentStatusData");
    BootAndListen();
    EXPECT_THAT(Calls("privacyPopup"), IsEmpty());
    EXPECT_EQ(Await(Service().AskForConsentAsync(Profiling)).Error(),
              "Configuration error. Invalid consent type for view.");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Nembril.PlayerPrefsConsentStatusData' not found"),
                                          HasSubstr("'Test.NoSuchView' not found"), HasSubstr("type 'Over16YearsOld'"),
                                          HasSubstr("does not support consent types 'Profiling'")));

    // With its section renamed, the consent service has no configuration at all. The framework
    // must still start, and asking must end with an error instead of hanging.
    EditConfig(R"("consent")", R"("renamed")");
    BootAndListen();
    EXPECT_TRUE(Core::IsInitialized());
    EXPECT_EQ(StatusOf(Analytics), Unknown);
    EXPECT_EQ(Await(Service().AskForConsentAsync(Analytics)).Error(),
              "Unable to ask for consent. Unsupported consent type.");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not set up"), HasSubstr("unable to ask")));
}

TEST_F(Consent, AListenerThatThrowsCostsNoAnswer) {
    // Plain Boot, so that the throwing listener is the only one the test adds. It throws once for
    // each of the three changes, and each throw ends up as one logged error.
    Boot();
    Service().ConsentStatusChanged.Subscribe(Lifetime::Endless(), [](ConsentType type, ConsentStatus) {
        throw std::runtime_error(Format("{0} listener", type));
    });
    AcceptPrivacy();
    EXPECT_EQ(StatusOf(Analytics), Granted);
    EXPECT_THAT(ReadFile(dataFolder.Path() / "preferences.json").value(),
                ContainsRegex("consent_status_Analytics\": *1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AdvertisingIdentifier listener"),
                                          HasSubstr("PrivacyPolicy listener"), HasSubstr("Analytics listener")));
}

TEST_F(Consent, AStoredStatusThatIsNoAnswerIsAskedForAgain) {
    Preferences::SetInt("consent_status_PrivacyPolicy", 1);
    // 7 is no status, so it reads as Unknown, and the popup returns although the privacy policy's
    // stored 1 is valid.
    Preferences::SetInt("consent_status_Analytics", 7);
    BootAndListen();
    EXPECT_EQ(StatusOf(Analytics), Unknown);
    EXPECT_TRUE(FindButton("Accept"));
}

TEST_F(Consent, ASaveThatFailsSaysSo) {
    PlayerPrefsConsentStatusData store;
    store.SetConsentStatus(Analytics, Denied);
    const auto obstacle = dataFolder.Path() / "preferences.json";
    // A directory with something in it now stands where the file belongs, so the save cannot write
    // there. Once it is gone, the same store saves without being set again.
    std::filesystem::create_directories(obstacle / "in the way");
    EXPECT_FALSE(store.SaveConsentStatuses().Result());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    std::filesystem::remove_all(obstacle);
    EXPECT_TRUE(store.SaveConsentStatuses().Result());
}

TEST_F(Consent, TheDataServicesStoreWaitsForItsOwnContainerAndSavesThere) {
    // Registered in this test alone; the others run without a data service.
    Engine::Types::Register<MemoryData>();
    EditConfig("PlayerPrefsConsentStatusData", "DataServiceConsentStatusData");
    BootAndListen();
    auto& data = *Core::GetService<MemoryData>();
    // The check comes before each event, so the popup must still be absent after "cloud" and after
    // the first "local". It has to be up after the second, for AcceptPrivacy to accept.
    for (const char* container : {"cloud", "local", "local"}) {
        EXPECT_FALSE(FindButton("Accept"));
        data.ContainerInitializationSucceeded.Raise(container);
        Settle();
    }
    AcceptPrivacy();
    EXPECT_EQ(data.GetProperty<ConsentStatus>("consent_status_Analytics").Value(), Granted);
    // Both answers of the popup go out in a single save.
    EXPECT_EQ(data.saves, 1);
}

}  // namespace
}  // namespace Nembril
