#pragma once

#include "desktop/device/Device.h"
#include "desktop/screens/AdView.h"
#include "platform/sdks/MediationSdk.h"

namespace Desktop {

/// The mediation SDK, with placeholder ads. The profile decides whether loads are filled and how shows end. A loaded
/// ad is good for one show, and only one full-screen ad is up at a time.
class PhoneMediation final : public Platform::MediationSdk, public Engine::Trackable {
public:
    explicit PhoneMediation(SharedDevice device) : _device(std::move(device)) {}

    std::string Version() const override { return "1.0.0"; }
    void SetUserId(const std::string& userId) override;
    void SetHasUserConsent(bool consented) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetListener(std::function<void(const Platform::MediationEvent&)> listener) override;
    void Initialize(const std::string& sdkKey, std::function<void()> initialized) override;

    void Load(Platform::AdFormat format, const std::string& adUnitId) override;
    bool IsReady(Platform::AdFormat format, const std::string& adUnitId) const override;
    void Show(Platform::AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void ShowDebugger() override;

private:
    using Kind = Platform::MediationEvent::Kind;

    /// Tells the listener whether the unit can be filled, and returns that.
    bool Fill(const Platform::MediationEvent& ad);
    Platform::MediationEvent Describe(Platform::AdFormat format, std::string adUnitId, std::string placement) const;
    void Tell(Kind kind, Platform::MediationEvent ad);
    /// Reports the impression of an ad that has come on screen, and its clicks from then on.
    void Impress(AdView& view, const Platform::MediationEvent& ad);

    SharedDevice _device;
    std::function<void(const Platform::MediationEvent&)> _listener;
    std::set<Platform::AdFormat> _loaded;
    Engine::Ref<AdView> _banner;
    bool _bannerFilled = false;
    bool _initialized = false;
    bool _consented = false;
    bool _doNotSell = false;
    int _impressions = 0;
};

}  // namespace Desktop
