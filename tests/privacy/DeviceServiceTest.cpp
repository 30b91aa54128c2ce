/*
 * Checks the services that wrap the phone's own features: the advertising identifier, the locale
 * and the links chosen by it, analytics, crash reports and remote configuration. A test starts the
 * framework with a profile describing the phone, may change the phone while running, and lets
 * pending answers arrive with Settle. It then reads the service's results or the calls recorded at
 * the plugins. One locale test does without the framework and plugs in a Java machine of its own.
 */
#include "platform/java/JavaClass.h"
#include "privacy/advertising/IAdvertisementsService.h"
#include "privacy/analytics/IFirebaseService.h"
#include "privacy/crashes/IFirebaseCrashlyticsService.h"
#include "privacy/metadata/IApplicationMetadataService.h"
#include "privacy/metadata/SystemLocaleProvider.h"
#include "privacy/remoteconfig/IFirebaseRemoteConfigService.h"
#include "tests/desktop/PhoneTest.h"

namespace Nembril {
namespace {

using namespace testing;
using DeviceServices = Desktop::PhoneTest;

TEST_F(DeviceServices, QueriesShareARequestForTheIdentifierWithoutStealingTheConsentsAnswer) {
    Boot("advertisingId: abc");  // The consent service's own request is on its way now.
    auto& service = *Core::GetService<IAdvertisementsService>();
    // Counted first because the consent service has already made a request of its own. The two
    // queries may add only one more between them.
    const std::size_t before = Calls("advertisingId").size();
    const auto first = service.GetAdvertisingIdentifierStatusAsync();
    const auto second = service.GetAdvertisingIdentifierStatusAsync();
    EXPECT_EQ(Calls("advertisingId").size(), before + 1);
    Settle();
    EXPECT_EQ(first.Result()->AdvertisingIdentifier(), "abc");
    EXPECT_EQ(second.Result()->AdvertisingIdentifier(), "abc");
    // The popup shows that the consent service got its answer too and moved on.
    EXPECT_TRUE(FindButton("Accept"));

    // The shared request is over, so this query makes a new one and sees the change. An empty
    // identifier still gives a result, but one with an error message.
    phone->Change("advertisingId: ''");
    const auto later = service.GetAdvertisingIdentifierStatusAsync();
    Settle();
    EXPECT_EQ(later.Result()->AdvertisingIdentifier(), "");
    EXPECT_NE(later.Result()->ErrorMessage(), "");
}

TEST_F(DeviceServices, TheLocaleFallsBackStepByStepAndChoosesTheLinks) {
    // The entry has a privacy link and no terms link, which is why the German cases below expect
    // the terms to be empty. Its upper-case code must match the phone's lower-case "de".
    EditResource("Core/config.json", R"("localizedUrls": [)",
                 R"("localizedUrls": [{"isoLanguageCode": "DE", "privacyPolicyUrl": "http://a.test/de"})");
    // The region of the machine running the test is the last fallback, so it is looked up and not
    // written down.
    const std::string here = ::Platform::RegionInfo::Current().TwoLetterISORegionName();
    // Language and region fall back separately. In "zz-FR" the language is unknown and the culture
    // is empty, but FR is kept. In "fr-QQ" the region is unknown, so the culture shrinks to "fr"
    // and the region is the machine's own.
    const struct {
        std::string locale, culture, region;
        bool german;
    } cases[] = {{"zz-FR", "", "FR", false},
                 {"de-AT", "de-AT", "AT", true},
                 {"de", "de", here, true},
                 {"fr-QQ", "fr", here, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.locale);
        // The culture is static and outlives a start, so it is emptied to keep one case's result
        // out of the next.
        SystemLocaleProvider::CultureInfo = {};
        Boot("locale: " + expected.locale);
        EXPECT_EQ(SystemLocaleProvider::CultureInfo.Name(), expected.culture);
        EXPECT_EQ(SystemLocaleProvider::RegionInfo.TwoLetterISORegionName(), expected.region);
        const auto& metadata = *Core::GetService<IApplicationMetadataService>();
        EXPECT_THAT(metadata.GetPrivacyPolicyUrl(), EndsWith(expected.german ? "/de" : "/privacy"));
        EXPECT_EQ(metadata.GetTermsOfServiceUrl().empty(), expected.german);
    }
}

TEST_F(DeviceServices, ALocaleQueryThatFailsFallsBackLikeAnUnknownAnswer) {
    using ::Platform::JavaObject;
    const std::string here = ::Platform::RegionInfo::Current().TwoLetterISORegionName();
    // Each locale object defines just one of the two methods, so the query for the other fails.
    // The half that did answer must still be used.
    const struct {
        JavaObject locale;
        std::string culture, region;
    } cases[] = {{JavaObject("java.util.Locale").Define("getLanguage", [] { return "de"; }), "de", here},
                 {JavaObject("java.util.Locale").Define("getCountry", [] { return "AT"; }), "", "AT"}};
    for (const auto& expected : cases) {
        const auto java = std::make_shared<::Platform::JavaMachine>();
        java->DefineClass("java.util.Locale").Define("getDefault", [&] { return expected.locale; });
        // Kept in a named variable so that it lasts until the end of the case, past Initialize and
        // the checks.
        const auto connection = ::Platform::JavaMachine::Plug(java);
        SystemLocaleProvider::CultureInfo = {};
        SystemLocaleProvider::Initialize();
        EXPECT_EQ(SystemLocaleProvider::CultureInfo.Name(), expected.culture);
        EXPECT_EQ(SystemLocaleProvider::RegionInfo.TwoLetterISORegionName(), expected.region);
    }
}

TEST_F(DeviceServices, TypedValuesReachThePluginsAndAOnceOnlyEventIsSentOnceAcrossRestarts) {
    Boot();
    Settle();
    auto* analytics = Core::GetService<IFirebaseService>();
    EXPECT_NE(analytics->AppInstanceId(), "");
    // The empty value and the two byte-sized ones are left out of the expected call; the rest keep
    // their order. The long value, 1 shifted by 40, is 1099511627776 and does not fit 32 bits, and
    // the float must read 0.1 without stray digits.
    analytics->LogEvent("e", {{"b", true},
                              {"i", 1},
                              {"none", {}},
                              {"byte", std::int8_t{1}},
                              {"l", std::int64_t{1} << 40},
                              {"f", 0.1f},
                              {"unsigned byte", std::uint8_t{1}},
                              {"d", 0.5},
                              {"s", "x"}});
    analytics->LogEventOnce("once");
    analytics->LogEventOnce("once");
    EXPECT_THAT(Calls("analytics", "logEvent"),
                ElementsAre(R"(logEvent("e",{"b":true,"i":1,"l":1099511627776,"f":0.1,"d":0.5,"s":"x"}))",
                            R"(logEvent("once"))"));

    auto& crashes = *Core::GetService<IFirebaseCrashlyticsService>();
    crashes.SetCustomKey("text", "x");
    crashes.SetCustomKey("float", 1.5f);
    crashes.LogException(std::runtime_error("oops"));
    EXPECT_THAT(Calls("crashReports"),
                ElementsAre(R"(setCustomKey("text","x"))", R"(setCustomKey("float",1.5))", HasSubstr("oops")));

    // Recorded calls begin afresh with this start, so an empty list means that the event was
    // remembered as sent from the run before.
    Boot();
    Core::GetService<IFirebaseService>()->LogEventOnce("once");
    EXPECT_THAT(Calls("analytics", "logEvent"), IsEmpty());
}

TEST_F(DeviceServices, AGoodFetchReplacesTheRemoteValuesAndAFailedOneKeepsThem) {
    Boot();
    Settle();
    auto& remote = *Core::GetService<IFirebaseRemoteConfigService>();
    EXPECT_TRUE(remote.IsRemoteConfigInitialized());
    EXPECT_FALSE(remote.IsRemoteConfigLoaded());
    // Each outcome adds one character, so the final string checks both the number of events and
    // their order.
    std::string heard;
    remote.RemoteConfigLoadingSucceeded.Subscribe(Lifetime::Endless(), [&](const auto&) { heard += '+'; });
    remote.RemoteConfigLoadingFailed.Subscribe(Lifetime::Endless(), [&] { heard += '-'; });

    using Values = IFirebaseRemoteConfigService::Values;
    // The rows build on each other. The second drops "a", so a fetch replaces the values and does
    // not merge them. The third empties the phone's values while offline, and the old "b" stays.
    // The fourth is online again, and an empty answer counts as a success that clears everything.
    const std::pair<const char*, Values> fetches[] = {
        {"remoteConfig: {a: 1, b: 2}", {{"a", "1"}, {"b", "2"}}},
        {"remoteConfig: {b: 3}", {{"b", "3"}}},
        {"{online: false, remoteConfig: {}}", {{"b", "3"}}},
        {"online: true", {}},
    };
    for (const auto& [change, values] : fetches) {
        phone->Change(change);
        remote.FetchRemoteConfig();
        Settle();
        EXPECT_EQ(remote.RemoteConfig(), values) << change;
    }
    EXPECT_EQ(heard, "++-+");
}

TEST_F(DeviceServices, ThePluginsAnswersAfterTheStopChangeNothing) {
    Boot("remoteConfig: {a: 1}");
    auto& remote = *Core::GetService<IFirebaseRemoteConfigService>();
    int heard = 0;
    remote.FirebaseRemoteConfigInitializedSuccessful.Subscribe(Lifetime::Endless(), [&] { ++heard; });
    remote.RemoteConfigLoadingSucceeded.Subscribe(Lifetime::Endless(), [&](const auto&) { ++heard; });
    // Nothing has settled since the start, so the answers to the initialization and to this fetch
    // are still on their way when the service stops. Settle then delivers them to a stopped
    // service, which must neither raise an event nor change its state.
    remote.FetchRemoteConfig();
    remote.Deinitialize();
    Settle();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(remote.IsRemoteConfigInitialized());
    EXPECT_FALSE(remote.IsRemoteConfigLoaded());
}

}  // namespace
}  // namespace Nembril
