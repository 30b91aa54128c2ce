#include "game/enemies/Coin.h"

#include "game/core/GameManager.h"
#include "game/hud/UIHudHandler.h"

namespace Tarnwick {

namespace {

constexpr float FlightSeconds = 1.f;
constexpr float ScaleOnArrival = 0.1f;

}  // namespace

void CoinCommonData::Describe(TypeBuilder<CoinCommonData>& type) {
    type.Field("coinValue", &CoinCommonData::coinValue)
        .Field("rotateSpeed", &CoinCommonData::rotateSpeed)
        .Field("coinGetAudio", &CoinCommonData::coinGetAudio, Required{});
}

void Coin::Describe(TypeBuilder<Coin>& type) {
    type.Base<RegenerableBehaviour>().Field("model", &Coin::_model, Required{}).Field("data", &Coin::_data, Required{});
}

void Coin::OnGenerate() {
    _model->SetActive(true);
    Object().SetLocalScale(1.f);
    if (const auto hud = UIHudHandler::Instance()) Object().SetParent(hud->CoinWorldUIPoint().Get());

    const auto fly = [this, start = Object().LocalPosition()](float progress) {
        Object().SetLocalPosition(start * (1.f - progress));
        Object().SetLocalScale(Lerp(1.f, ScaleOnArrival, progress));
        Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(progress * _data->rotateSpeed, Axis::Up));
    };
    _flight = Tweens::Value(this, 0.f, 1.f, FlightSeconds, fly).OnComplete([this] { Arrive(); });
}

void Coin::OnDispose() {
    _flight.Kill();
    Object().SetParent(nullptr);
    _model->SetActive(false);
}

void Coin::Arrive() {
    // Written to the preferences as it lands: a coin that lands after the match has saved would otherwise show on the
    // counter and be gone after a quit. The write stays in memory until the next flush.
    GameManager::Instance()->Inventory().AddCoins(_data->coinValue, true);
    GameManager::Instance()->PlayDefaultSound(_data->coinGetAudio);
    Dispose();
}

}  // namespace Tarnwick
