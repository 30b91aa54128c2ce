/*
 * Plays the part of an ad network with placeholder ads and reports what happens to them as events.
 * Load marks a format as loaded, Show spends that mark and opens the ad screen, and Impress picks
 * the creative and reports revenue and clicks. Banners go their own way, with one lasting view
 * that is shown and hidden. Events pass through Tell, which posts them to the device's answer
 * queue. Until Initialize has been given a key, loads fail.
 */
#include "desktop/sdks/PhoneMediation.h"

#include "desktop/screens/AdScreen.h"
#include "desktop/screens/MediationDebugger.h"

namespace Desktop {
namespace {

using namespace Engine;
using namespace Platform;

constexpr const char* Name = "mediation";

const char* NameOf(AdFormat format) {
    // Must follow the order of AdFormat, whose value is the index.
    static constexpr std::array Names{"banner", "interstitial", "rewarded", "rewardedInterstitial"};
    return Names.at(static_cast<std::size_t>(format));
}

}  // namespace

void PhoneMediation::SetUserId(const std::string& userId) {
    _device->journal.Record(Name, "setUserId", userId);
}

void PhoneMediation::SetHasUserConsent(bool consented) {
    _device->journal.Record(Name, "setHasUserConsent", consented);
    _consented = consented;
}

void PhoneMediation::SetDoNotSell(bool doNotSell) {
    _device->journal.Record(Name, "setDoNotSell", doNotSell);
    _doNotSell = doNotSell;
}

void PhoneMediation::SetListener(std::function<void(const MediationEvent&)> listener) {
    _listener = std::move(listener);
}

void PhoneMediation::Initialize(const std::string& sdkKey, std::function<void()> initialized) {
    _device->journal.Record(Name, "initialize");  // The key is a secret, and the journal a plain file.
    // With an empty key `initialized` is not called, so the caller gets no answer.
    if (sdkKey.empty()) {
        EngineLog::Warning("The mediation SDK was given no key, so it has no ads.");
        return;
    }
    _initialized = true;
    _device->answers.Post(std::move(initialized));
}

void PhoneMediation::Load(AdFormat format, const std::string& adUnitId) {
    _device->journal.Record(Name, "load", NameOf(format), adUnitId);
    // Marks go by format, not by unit, and a failed load does not take away an earlier mark.
    if (Fill(Describe(format, adUnitId, {}))) _loaded.insert(format);
}

bool PhoneMediation::IsReady(AdFormat format, const std::string& /*adUnitId*/) const {
    return _loaded.contains(format);
}

void PhoneMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    _device->journal.Record(Name, "show", NameOf(format), adUnitId, placement);
    const MediationEvent ad = Describe(format, adUnitId, placement);
    const DeviceProfile::Ads& ads = _device->profile.ads;
    // The erase stands first, so the attempt uses up the loaded ad even when another ad is up or
    // the profile calls for failure. The next Show then needs a new Load.
    if (_loaded.erase(format) == 0 || Scene::Find<AdScreen>() || ads.outcome == AdOutcome::Fail) {
        Tell(Kind::DisplayFailed, ad);
        return;
    }

    const bool rewarded = format != AdFormat::Interstitial;
    AdScreen& screen = AdScreen::Show(Template<AdScreen>("PlaceholderAd"), ads, rewarded);
    screen.Closed.Subscribe(this, [this, ad](bool earnedReward) {
        // The reward is told before the hiding, so a listener that acts on Hidden already knows of
        // it.
        if (earnedReward) Tell(Kind::RewardReceived, ad);
        Tell(Kind::Hidden, ad);
    });
    Tell(Kind::Displayed, ad);
    Impress(screen.Object().Get<AdView>(), ad);
}

void PhoneMediation::CreateBanner(const std::string& adUnitId) {
    _device->journal.Record(Name, "createBanner", adUnitId, "bottomCenter");
    _bannerFilled = Fill(Describe(AdFormat::Banner, adUnitId, {}));
}

void PhoneMediation::ShowBanner(const std::string& adUnitId) {
    _device->journal.Record(Name, "showBanner", adUnitId);
    // The view is made once and counts as one impression; hiding it and showing it again reports
    // no further revenue.
    if (_bannerFilled && !_banner) {
        _banner = Template<AdView>("PlaceholderBanner").Instantiate();
        _banner->Object().SurviveSceneLoads();
        Impress(*_banner, Describe(AdFormat::Banner, adUnitId, {}));
    }
    if (_banner) _banner->Object().SetActive(true);
}

void PhoneMediation::HideBanner(const std::string& adUnitId) {
    _device->journal.Record(Name, "hideBanner", adUnitId);
    if (_banner) _banner->Object().SetActive(false);
}

void PhoneMediation::ShowDebugger() {
    _device->journal.Record(Name, "showDebugger");
    const auto yesOrNo = [](bool yes) { return yes ? "yes" : "no"; };
    MediationDebugger::Show({{"Version", Version()},
                             {"Initialized", yesOrNo(_initialized)},
                             {"User consent", yesOrNo(_consented)},
                             {"Do not sell", yesOrNo(_doNotSell)},
                             {"Banner loaded", yesOrNo(_bannerFilled)},
                             {"Interstitial loaded", yesOrNo(_loaded.contains(AdFormat::Interstitial))},
                             {"Rewarded loaded", yesOrNo(_loaded.contains(AdFormat::Rewarded))},
                             {"Impressions", std::to_string(_impressions)}});
}

bool PhoneMediation::Fill(const MediationEvent& ad) {
    // An empty unit id fails the load even when the SDK is initialized and the profile has ads.
    const bool filled = _initialized && _device->profile.HasAds() && !ad.adUnitId.empty();
    Tell(filled ? Kind::Loaded : Kind::LoadFailed, ad);
    return filled;
}

MediationEvent PhoneMediation::Describe(AdFormat format, std::string adUnitId, std::string placement) const {
    return {.format = format,
            .adUnitId = std::move(adUnitId),
            .networkName = "Placeholder",
            .placement = std::move(placement),
            .revenue = _device->profile.ads.revenue};
}

void PhoneMediation::Tell(Kind kind, MediationEvent ad) {
    ad.kind = kind;
    // The listener is copied now, so an event already posted still goes to it after SetListener
    // puts in another.
    if (_listener) _device->answers.Post([listener = _listener, ad = std::move(ad)] { listener(ad); });
}

void PhoneMediation::Impress(AdView& view, const MediationEvent& ad) {
    // The count so far picks the creative: with three of them, successive ads show 0, 1, 2 and
    // then 0 again, banners included.
    view.ShowCreative(_impressions++);
    view.Clicked.Subscribe(this, [this, ad] { Tell(Kind::Clicked, ad); });
    Tell(Kind::RevenuePaid, ad);
}

}  // namespace Desktop
