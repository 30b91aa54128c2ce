/*
 * Checks the life of the core: which services a configuration starts, in what order they start and
 * stop, and how failures end a start. Small services declared here write their starts and stops
 * into one shared list, and the fixture adds the core's own events to it, so a test compares a
 * single sequence. Radio holds back its callbacks, which lets a test halt the core halfway through
 * a start or a stop. Types have to be registered before the boot that is to find them.
 */
#include "framework/activity/IActivityService.h"
#include "framework/config/ConfigTools.h"
#include "framework/host/IHostObjectService.h"
#include "framework/input/InputService.h"
#include "framework/log/config/LoggerConfiguratorService.h"
#include "framework/modules/ReservedServices.h"
#include "framework/services/IRemoteConfigHandler.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/framework/Matchers.h"

namespace Nembril {
namespace {

// Services, core events and test callbacks all append here. Happened() takes the entries and
// empties the list, so a check sees only what was added since the list was last taken.
std::vector<std::string> happened;

/// A service named by one letter that notes its start and its stop.
template <char Name>
class Noted : public CoreService {
    // The braces build a string from two characters, so Noted<'b'> adds "+b".
    void OnInitialize() override { happened.push_back({'+', Name}); }
    void OnDeinitialize() override { happened.push_back({'-', Name}); }
};

class IRadio : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IRadio>& type) {
        type.Name("IRadio")
            .Interface()
            .Attribute(ServiceIdentifyingTypeAttribute{})
            .Attribute(ServiceInitializationConfigurationAttribute{true});
    }
};

/// Ends its start and its stop when the test says so.
class Radio : public AsyncCoreService, public IRadio {
public:
    static void Describe(TypeBuilder<Radio>& type) {
        // These names only set an order and require nothing. No service called Absent is
        // registered in these tests, and Radio starts all the same.
        type.Name("Radio").Base<IRadio>().Attribute(InitializeAfterServicesAttribute{"Battery", "Absent"});
    }

    // Both functions are empty until the core has asked Radio to start or to stop. Calling one
    // earlier throws std::bad_function_call.
    std::function<void(bool)> finishStart;
    std::function<void()> finishStop;

private:
    void OnInitialize(std::function<void(bool)> callback) override { finishStart = std::move(callback); }
    void OnDeinitialize(std::function<void()> callback) override { finishStop = std::move(callback); }
};

struct SpareRadio : Noted<'r'>, IRadio {
    static void Describe(TypeBuilder<SpareRadio>& type) { type.Name("SpareRadio").Base<IRadio>(); }
};
struct Battery : Noted<'b'> {
    static void Describe(TypeBuilder<Battery>& type) { type.Name("Battery").Attribute(RequiredModulesAttribute{}); }
};
struct Speaker : Noted<'s'> {
    static void Describe(TypeBuilder<Speaker>& type) {
        type.Name("Speaker").Attribute(RequiredServicesAttribute::Of<IRadio, Battery>());
    }
};
// A service that requires itself is the shortest possible cycle.
struct Ouroboros : Noted<'o'> {
    static void Describe(TypeBuilder<Ouroboros>& type) { type.Attribute(RequiredServicesAttribute::Of<Ouroboros>()); }
};
struct Warehouse : Noted<'w'>, IStoreService {
    static void Describe(TypeBuilder<Warehouse>& type) {
        type.Name("Warehouse").Base<IStoreService>().Attribute(RequiredServicesAttribute{});
    }
};
/// Says nothing of its dependencies.
class Latecomer : public CoreService {
    void OnInitialize() override {
        // Throwing turns a wrong order into a failed start: a service that declares no
        // dependencies must still come after the host and input services.
        if (!Core::HostService()->IsInitialized() || !Core::Input()->IsInitialized())
            throw std::logic_error("Too early");
    }
    void OnDeinitialize() override {}
};
class Faulty : public CoreService {
    void OnInitialize() override { throw std::runtime_error("Out of order"); }
    void OnDeinitialize() override {}
};

struct SlowHandler : IRemoteConfigHandler {
    static void Describe(TypeBuilder<SlowHandler>& type) { type.Name("SlowHandler"); }
    // Keeping the callback leaves the download open until the test calls it.
    void Initialize(std::function<void()> callback) override { downloaded = std::move(callback); }
    void Deinitialize(std::function<void()> callback) override { callback(); }

    std::function<void()> downloaded;
};

class CoreTest : public FrameworkTest {
protected:
    // Subscribing in the constructor means that the events of a test's first boot are heard from
    // the start. The list takes its element type from its first entry, which is why only that one
    // spells out std::pair.
    CoreTest() : FrameworkTest(ShippedContent::Yes) {
        for (const auto& [event, name] : {std::pair{&Core::WillInitialize, "starting"},
                                          {&Core::InitializationSucceeded, "started"},
                                          {&Core::InitializationFailed, "failed"},
                                          {&Core::WillDeinitialize, "stopping"},
                                          {&Core::Deinitialized, "stopped"}}) {
            event->Subscribe(_listening, [name] { happened.emplace_back(name); });
        }
    }

    void BootAutomatically(std::string_view more = "") {
        // Doubled braces stand for single ones in the format string. The extra text goes in as
        // further members of servicesFacade. When it is empty the object ends in a comma, so the
        // reader of the configuration has to accept one there.
        BootWith(fmt::format(R"({{"servicesFacade": {{"initializeCoreAutomatically": true, {}}}}})", more));
    }
    static std::vector<std::string> Happened() { return std::exchange(happened, {}); }
    // Usable only after a boot with Radio registered, since the result is dereferenced unchecked.
    static Radio& TheRadio() { return *Core::GetService<Radio>(); }

private:
    Trackable _listening;
};

TEST_F(CoreTest, TheShippedConfigurationStartsTheFrameworksOwnServicesQuietly) {
    Types::Register<Latecomer>();
    Boot();

    ASSERT_TRUE(Core::IsInitialized());
    EXPECT_TRUE(ConfigTools::IsConfigFileUnchanged());
    EXPECT_TRUE(Core::Activity() && Core::LoggerConfigurator()->LoggerOutputConfig());
    EXPECT_EQ(Core::Input()->EventDispatcher().Get(), EventDispatcher::Current());
    EXPECT_EQ(Core::GetService<IHostObjectService>(), Core::HostService());
    // Services that the shipped configuration does not set up are null behind their accessors.
    EXPECT_FALSE(Core::States() || Core::UI() || Core::Plugins());
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(CoreTest, ServicesStartOneByOneAfterTheirDependenciesAndStopInReverse) {
    // Registered in the wrong order on purpose. Speaker requires the other two and Radio comes
    // after Battery, so the start has to run Battery, Radio, Speaker.
    Types::Register<Speaker, Radio, Battery>();
    BootAutomatically();
    // Battery finishes at once, then the core waits for Radio, which adds no entries of its own.
    // Speaker's absence shows that nothing starts past a service that is still pending.
    EXPECT_THAT(Happened(), ElementsAre("starting", "+b"));
    EXPECT_TRUE(Core::IsInitializing());
    Core::Initialize([](bool) { FAIL() << "A second start must be ignored"; });

    TheRadio().finishStart(true);
    EXPECT_THAT(Happened(), ElementsAre("+s", "started"));

    Core::Deinitialize([] { happened.emplace_back("callback"); });
    EXPECT_THAT(Happened(), ElementsAre("stopping", "-s"));
    // This call completes the whole stop, during which the core lets go of its services. Moving
    // the function out of Radio first keeps it alive while it runs, even if Radio is destroyed
    // meanwhile.
    std::exchange(TheRadio().finishStop, {})();
    EXPECT_THAT(Happened(), ElementsAre("-b", "stopped", "callback"));
    EXPECT_FALSE(Core::IsInitialized() || Core::Config() || Core::GetService<Battery>() || Core::HostService());
}

TEST_F(CoreTest, AStoppedFrameworkLeavesNothingBehindAndStartsAgain) {
    BootAutomatically();
    // The object hangs under the core's scene, so it has to go when the core does. The reference
    // then tests as false.
    const Ref<SceneObject> own = SceneObject::Create("Own", &Core::Scene());
    Core::Deinitialize();
    RunFrames();
    EXPECT_FALSE(own || Scene::FindByName("HostObject") || Scene::FindByName("Event System"));

    Core::Initialize();
    EXPECT_TRUE(Core::IsInitialized() && Scene::FindByName("HostObject"));

    // After this call the host service can still be reached through its accessor, although it is
    // stopped and GetService no longer finds it. After Deinitialize, by contrast, the accessor
    // gives null.
    Core::ShutDown(false);
    ASSERT_TRUE(Core::HostService());
    EXPECT_FALSE(Core::HostService()->IsInitialized() || Core::GetService<IHostObjectService>());
}

TEST_F(CoreTest, NothingStartsUnlessTheConfigurationAsksAndStoppingThenOnlyWarns) {
    BootWith("{}");
    EXPECT_TRUE(Core::Config());
    EXPECT_FALSE(Core::IsInitialized() || Core::GetService<ICoreService>());

    // Both stop events are raised even though nothing had started, so listeners still get their
    // answer along with the warning.
    Core::Deinitialize();
    EXPECT_THAT(Happened(), ElementsAre("stopping", "stopped"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Cannot start deinitialization process until Core is initialized."));
}

TEST_F(CoreTest, MissingAndDoubledRequirementsFailTheStartBeforeAnythingIsMade) {
    // Speaker lacks Battery and has two candidates for IRadio. Both problems must appear in one
    // message, and no service may have been created by then.
    Types::Register<Speaker, Radio, SpareRadio>();
    BootAutomatically();

    EXPECT_THAT(Happened(), ElementsAre("starting", "failed"));
    EXPECT_FALSE(Core::GetService<ICoreService>() || Core::IsInitializing());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Cannot Initialize Core. Services required by 'Speaker' are not set up correctly.\n"
                            "Missing required services: 'Battery'.\n"
                            "Redundant implementations found of required service types:\n"
                            "'IRadio': 'Radio', 'SpareRadio', \n"
                            "Check Service Facade Config Node, install missing services or remove redundant "
                            "implementations of services."));
}

TEST_F(CoreTest, ACycleIsReportedAndTheProgramRunsOn) {
    Types::Register<Ouroboros>();
    BootAutomatically();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Cyclic dependency between services found"),
                                                HasSubstr("item 'Ouroboros - TypeCoreServiceInitializer'"))));
    // The core must not be left in the initializing state, in which a further start would be
    // ignored.
    EXPECT_FALSE(Core::IsInitializing());
}

TEST_F(CoreTest, AnExceptionFromAServiceEndsTheStartWithoutBlockingTheNext) {
    Types::Register<Faulty>();
    BootAutomatically();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Out of order")));
    // The automatic start logged the exception, while a direct call passes it to the caller. That
    // it throws again also proves that the second start was really tried and not ignored as one
    // already running.
    EXPECT_THROW(Core::Initialize(), std::runtime_error);
}

TEST_F(CoreTest, AFailedServiceEndsTheStartUnlessItsFailureIsIgnored) {
    Types::Register<Speaker, Radio, Battery>();
    BootAutomatically();
    TheRadio().finishStart(false);
    EXPECT_THAT(Happened(), ElementsAre("starting", "+b", "failed"));
    // A failed start does not undo what came before it: Battery stays initialized, and Speaker is
    // never reached.
    EXPECT_TRUE(Core::GetService<Battery>()->IsInitialized());
    EXPECT_THAT(TakeErrors(), ElementsAre("Core initialization failed. Service that failed to initialize is 'Radio'"));

    // With Radio on the ignored list the same failure no longer stops the sequence, so even
    // Speaker starts, although it requires a radio.
    BootAutomatically(R"("ignoredInitializationFailureTypes": ["Radio"])");
    TheRadio().finishStart(false);
    EXPECT_THAT(Happened(), ElementsAre("starting", "+b", "+s", "started"));
}

TEST_F(CoreTest, TheConfigurationNamesTheClassBehindAFacadeInterface) {
    Types::Register<Warehouse>();
    BootAutomatically();
    // Registering an implementation is not enough. The accessor stays null until the configuration
    // names the class.
    EXPECT_FALSE(Core::Store());

    BootAutomatically(R"("servicesConfig": {"storeServiceType": "Warehouse"})");
    EXPECT_TRUE(Core::Store() && Core::Store()->IsInitialized());

    // Each value is pasted in as raw JSON, so Shed carries its own quotes while null is the JSON
    // literal and gets reported as a type of that name. Either way the start succeeds without a
    // store.
    for (const auto& [json, name] : {std::pair{R"("Shed")", "Shed"}, {"null", "null"}}) {
        BootAutomatically(fmt::format(R"("servicesConfig": {{"storeServiceType": {}}})", json));
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(Format("The reflected type {0} was not found", name))));
        EXPECT_TRUE(Core::IsInitialized() && !Core::Store());
    }

    BootAutomatically(R"("servicesConfig": {"audioServiceType": "Warehouse"})");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("'Warehouse' is not an implementation of 'Nembril.IAudioService'")));
}

TEST_F(CoreTest, TheServicesCanWaitForTheRemoteConfiguration) {
    Types::Register<SlowHandler, Battery>();
    BootAutomatically(R"("waitForRemoteConfig": true, "remoteConfigHandlerTypeName": "SlowHandler")");
    EXPECT_THAT(Happened(), ElementsAre("starting"));
    // Casting to a reference throws std::bad_cast if another handler was created, where a pointer
    // would give null.
    dynamic_cast<SlowHandler&>(*Core::RemoteConfigHandler()).downloaded();
    EXPECT_THAT(Happened(), ElementsAre("+b", "started"));
}

TEST_F(CoreTest, StartingOrStoppingAServiceTwiceOnlyWarns) {
    Battery battery;
    battery.Initialize();
    battery.Initialize();
    // This radio was never started, so stopping it warns. Deinitialized is raised all the same,
    // without waiting for finishStop, so whoever waits for the stop is not left hanging.
    Radio radio;
    radio.Deinitialized.Subscribe(radio, [] { happened.emplace_back("answered"); });
    radio.Deinitialize();

    EXPECT_THAT(Happened(), ElementsAre("+b", "answered"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(EndsWith("Battery'. It's already initialized."),
                                            EndsWith("Radio'. It is not initialized.")));
}

}  // namespace

}  // namespace Nembril
