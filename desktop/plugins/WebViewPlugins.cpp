/*
 * Plays the cross-promotion ads that the game asks for through three Java classes: banners,
 * interstitials and rewarded ads. Banners share one BannerPlugin, which keeps its view and state
 * between calls. The other two go through ShowFullScreen, which puts up an AdScreen, loads the
 * page into its WebView and reports through a set of callbacks. Banner and interstitial events are
 * posted to a named receiver, while rewarded events go to the listener passed with the call.
 */
#include "desktop/plugins/Plugins.h"
#include "desktop/screens/AdScreen.h"
#include "desktop/screens/WebView.h"

namespace Desktop {
namespace {

using namespace Engine;
using namespace Platform;

constexpr const char* Name = "webView";

// The posted closure copies the ad's id but only the pointers of `receiver` and `message`, so
// these must be string literals or live as long.
void Send(const SharedDevice& device, const char* receiver, const char* message, const std::string& adId) {
    device->answers.Post([=] { SendToReceiver(receiver, message, adId); });
}

void TakeDown(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

/// Holds one banner at a time, which keeps its page while it is hidden. The view outlives the banners: each one's page
/// is loaded into it, so that a run of banners holds the memory of one.
class BannerPlugin final : public Trackable {
public:
    explicit BannerPlugin(SharedDevice device) : _device(std::move(device)) {}

    // Showing the same ad again only makes its loaded page visible, and the new page and
    // placeholders are ignored. If its last load failed, it is tried again. Another id first drops
    // the current banner.
    void Show(const std::string& adId, const std::string& page, const std::string& placeholders) {
        _device->journal.Record(Name, "ShowBanner", adId, page, placeholders);
        if (adId != _adId) Drop("OnBannerOverriden");
        // Set after `Drop`, which still reports under the old id, and before `Tell`, which reports
        // under this one.
        _adId = adId;
        if (!_isLoaded) Load(page, placeholders);
        if (_isLoaded) _view->Object().SetActive(true);
        Tell(_isLoaded ? "OnBannerShown" : "OnBannerFailedToShow");
    }

    void Hide() {
        _device->journal.Record(Name, "HideBanner");
        // The id and the loaded page stay, so that the next show of this ad needs no load.
        if (_view) _view->Object().SetActive(false);
    }

    void Unload() {
        _device->journal.Record(Name, "UnloadBanner");
        Drop("OnBannerUnloaded");
    }

private:
    void Load(const std::string& page, const std::string& placeholders) {
        // The view is made for the first banner and starts inactive, so nothing is seen until
        // `Show` has a loaded page.
        if (!_view) {
            WebView& view = Template<WebView>("PromoBanner").Instantiate();
            view.Object().SetActive(false);
            view.Object().SurviveSceneLoads();
            // One subscription serves all later banners, because `Tell` reads the current id at
            // the moment of the click.
            view.Clicked.Subscribe(this, [this] { Tell("OnBannerClicked"); });
            _view = view;
        }
        _isLoaded = _view->Load(page, placeholders);
    }

    void Drop(const char* message) {
        if (_view) _view->Object().SetActive(false);
        _isLoaded = false;
        // Without a current ad there is nobody to tell, so a second unload in a row sends nothing.
        // The id is cleared only after the message that carries it.
        if (!_adId.empty()) Tell(message);
        _adId.clear();
    }

    void Tell(const char* message) const { Send(_device, "core_CrossPromo_banners", message, _adId); }

    SharedDevice _device;
    std::string _adId;
    // Empty until the first load, hence the checks in `Hide` and `Drop`.
    Ref<WebView> _view;
    bool _isLoaded = false;
};

// `shown` is called once for each attempt. `clicked` and `hidden` can follow only if it was given
// true.
struct FullScreenAnswers {
    std::function<void(bool succeeded)> shown;
    std::function<void()> clicked;
    std::function<void(bool earnedReward)> hidden;
};

/// A show fails while another ad is up, when the profile says so, and when the page has nothing to show.
void ShowFullScreen(const Device& device, const std::string& page, const std::string& placeholders, bool rewarded,
                    const FullScreenAnswers& answers) {
    if (device.profile.ads.outcome == AdOutcome::Fail || Scene::Find<AdScreen>()) return answers.shown(false);
    AdScreen& screen = AdScreen::Show(Template<AdScreen>("PromoAd"), device.profile.ads, rewarded);
    WebView& view = screen.Object().Get<WebView>();
    // The events are connected only once the page has loaded, so an ad that fails here reports
    // `shown(false)` and no "hidden" after it.
    if (!view.Load(page, placeholders)) {
        TakeDown(screen.Object());
        return answers.shown(false);
    }
    view.Clicked.Subscribe(screen, answers.clicked);
    screen.Closed.Subscribe(screen, answers.hidden);
    answers.shown(true);
}

void ShowInterstitial(const SharedDevice& device, const std::string& adId, const std::string& page,
                      const std::string& placeholders) {
    device->journal.Record(Name, "ShowInterstitial", adId, page, placeholders);
    // The closures outlive this call, since the ad is still up when it returns. They therefore
    // copy the device pointer and the id.
    const auto tell = [=](const char* message) { Send(device, "core_CrossPromo_Interstitials", message, adId); };
    ShowFullScreen(*device, page, placeholders, false,
                   {.shown = [=](bool succeeded) { tell(succeeded ? "OnAdShown" : "OnAdFailedToShow"); },
                    .clicked = [=] { tell("OnAdClicked"); },
                    .hidden = [=](bool) { tell("OnAdHidden"); }});
}

void ShowRewarded(const SharedDevice& device, const std::string& adId, const std::string& page,
                  const std::string& placeholders, const JavaObject& listener) {
    device->journal.Record(Name, "ShowRewarded", adId, page, placeholders);
    const auto tell = [=](const std::string& eventId, const std::string& data) {
        device->Answer(listener, "OnAdEventReceived", adId, eventId, data);
    };
    ShowFullScreen(*device, page, placeholders, true,
                   {.shown = [=](bool succeeded) { tell("shown", fmt::to_string(succeeded)); },
                    .clicked = [=] { tell("click", ""); },
                    .hidden = [=](bool earnedReward) { tell("hidden", fmt::to_string(earnedReward)); }});
}

}  // namespace

void DefineWebViewPlugins(JavaMachine& java, const SharedDevice& device) {
    using Text = const std::string&;
    // The three methods share this one plugin and keep it alive, so "HideBanner" acts on what
    // "ShowBanner" put up.
    const auto banner = std::make_shared<BannerPlugin>(device);
    java.DefineClass("com.zelkor.crosspromotion.WebViewBanner")
        .Define("ShowBanner", [banner](Text adId, Text page, Text files) { banner->Show(adId, page, files); })
        .Define("HideBanner", [banner] { banner->Hide(); })
        .Define("UnloadBanner", [banner] { banner->Unload(); });
    java.DefineClass("com.zelkor.crosspromotion.WebViewInterstitial")
        .Define("ShowInterstitial",
                [device](Text adId, Text page, Text files) { ShowInterstitial(device, adId, page, files); });
    java.DefineClass("com.zelkor.crosspromotion.WebViewRewarded")
        .Define("ShowRewarded", [device](Text adId, Text page, Text files, const JavaObject& listener) {
            ShowRewarded(device, adId, page, files, listener);
        });
}

}  // namespace Desktop
