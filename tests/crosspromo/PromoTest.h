#pragma once

#include "assets/AssetsTypes.h"
#include "crosspromo/CrossPromoService.h"
#include "crosspromo/CrossPromoTypes.h"
#include "desktop/promo/PromoServer.h"
#include "engine/core/Preferences.h"
#include "tests/desktop/PhoneTest.h"
#include "tests/desktop/ScriptedServer.h"
#include "tests/framework/Matchers.h"

namespace Nembril::CrossPromo {

/// Cross promotion on the simulated phone, against the real promo server or a scripted one.
class PromoTest : public Desktop::PhoneTest {
protected:
    using Request = Desktop::PromoServer::Request;

    PromoTest() {
        Assets::RegisterAssetsTypes();
        RegisterCrossPromoTypes();
    }
    ~PromoTest() override { runtime.reset(); }

    /// A new run of one who has accepted the privacy popup, up to when the first ads have arrived.
    void Start(std::string_view profile = "") { StartAgainst(server.Address(), profile); }
    void StartAgainst(const std::string& address, std::string_view profile = "") {
        StoreAcceptedPrivacy();
        Boot(fmt::format("promoServer: {}\n{}", address, profile));
        Settle();
    }

    static CrossPromoService& Service() { return *Core::GetService<CrossPromoService>(); }

    /// The next ad, whose events go to `heard`.
    template <class T>
    std::shared_ptr<T> Get() {
        const auto ad = Service().GetAd<T>();
        if (!ad) throw std::runtime_error("No ad is ready");
        for (const auto& [event, name] : {std::pair{&ad->Shown, "shown"},
                                          {&ad->Hidden, "hidden"},
                                          {&ad->ShowFailed, "failed"},
                                          {&ad->Clicked, "clicked"}}) {
            event->Subscribe(*ad, [this, name] { heard.emplace_back(name); });
        }
        return ad;
    }

    /// What the promo server was asked whose target begins so.
    std::vector<Request> Requests(std::string_view beginning) {
        const std::scoped_lock lock(_mutex);
        std::vector<Request> found = _requests;
        std::erase_if(found, [&](const Request& request) { return !request.target.starts_with(beginning); });
        return found;
    }

    /// The apps whose displays have been reported, either way, by their initials.
    std::string Impressions() {
        std::string initials;
        for (const Request& request : Requests("")) {
            if (!request.target.starts_with("/track/impression") && request.target != "/api/event") continue;
            constexpr std::string_view Publisher = "com.harnod.";
            const std::string text = request.target + request.body;
            initials += text[text.find(Publisher) + Publisher.size()];
        }
        return initials;
    }

private:
    std::mutex _mutex;
    std::vector<Request> _requests;

protected:
    Desktop::PromoServer server{0, [this](const Request& request) {
                                    const std::scoped_lock lock(_mutex);
                                    _requests.push_back(request);
                                }};
    Desktop::ScriptedServer scripted;
    std::vector<std::string> heard;
};

}  // namespace Nembril::CrossPromo
