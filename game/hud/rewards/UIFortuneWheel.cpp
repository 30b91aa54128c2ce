/*
 * Spins a cursor over the segments of a wheel and multiplies the match's coins by the one it stops
 * on. `OnUpdate` turns the cursor and refreshes the preview, `StopWheel` begins the stop, and
 * `HandleStop` starts the video and pays out. `_stopping` covers the time from the press onward
 * and `_stopped` marks a paid prize; `Reboot` clears both, which makes the wheel playable again.
 */
#include "game/hud/rewards/UIFortuneWheel.h"

#include "foundation/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/math/CommonMath.h"

namespace Tarnwick {
namespace {

// `Describe` checks that `_prizeText` has this many entries, and the indexing below relies on it.
constexpr int SegmentCount = 8;
constexpr float SegmentAngle = 360.f / SegmentCount;

// The product is taken in 64 bits: 1,000,000,000 coins times 5 would not fit in an `int`.
std::string PrizeText(int multiplier) {
    return fmt::format("{0}", std::int64_t(GameManager::Instance()->Inventory().MatchCoins()) * multiplier);
}

}  // namespace

void UIFortuneWheel::WheelElement::Describe(TypeBuilder<WheelElement>& type) {
    type.Field("Text", &WheelElement::Text, Required{}).Field("Multiplier", &WheelElement::Multiplier);
}

void UIFortuneWheel::Describe(TypeBuilder<UIFortuneWheel>& type) {
    using Self = UIFortuneWheel;
    type.Field("rotationSpeed", &Self::_rotationSpeed)
        .Field("instantStop", &Self::_instantStop)
        .Field("rotationDrag", &Self::_rotationDrag)
        .Field("cursorCenter", &Self::_cursorCenter, Required{})
        .Field("prizeText", &Self::_prizeText)
        .Field("whiteTextMaterial", &Self::_whiteTextMaterial)
        .Field("goldenTextMaterial", &Self::_goldenTextMaterial)
        .Field("wheelBackObject", &Self::_wheelBackObject, Required{})
        .Field("multiplierIndicatorText", &Self::_multiplierIndicatorText, Required{})
        .Field("newTotalText", &Self::_newTotalText, Required{})
        .Field("spinButton", &Self::_spinButton, Required{})
        .Field("multiplierIndicatorTextButton", &Self::_multiplierIndicatorTextButton, Required{})
        .Field("multipliedPrizeIndicatorTextButton", &Self::_multipliedPrizeIndicatorTextButton, Required{})
        .Field("deactivateOnWinPrize", &Self::_deactivateOnWinPrize, Required{})
        .Field("coinBlastPrefab", &Self::_coinBlastPrefab)
        .Field("uiChannel", &Self::_uiChannel, Required{})
        .Field("sfxUIChannel", &Self::_sfxUIChannel, Required{})
        .Field("sfxUIConfig", &Self::_sfxUIConfig, Required{})
        .Field("sfxClick", &Self::_sfxClick, Required{})
        .Field("sfxOnTick", &Self::_sfxOnTick)
        .Field("sfxOnWheelStop", &Self::_sfxOnWheelStop)
        .Method("StopWheel", &Self::StopWheel)
        .Method("ShowWheel", &Self::ShowWheel)
        .Check([](const Self& wheel) { return wheel._prizeText.size() == SegmentCount; }, "a wheel has eight segments");
}

// Adding half a segment centres each one on its angle: 30 becomes 52.5, which divided by 45 lands
// in segment 1, while 350 becomes 372.5, wraps to 12.5 and lands in segment 0. `_angle` keeps
// growing as the wheel turns, so it is wrapped here. The clamp keeps a value rounded up to the
// full circle inside the array.
int UIFortuneWheel::GetPrizeIndex(float angle) {
    return std::clamp(ToInt(Math::CommonMath::AngleValue(angle + SegmentAngle / 2.f) / SegmentAngle), 0,
                      SegmentCount - 1);
}

void UIFortuneWheel::Reboot() {
    _stopping = _stopped = false;
    _angularSpeed = _rotationSpeed;
    ShowWheel();
    _spinButton->Object().SetActive(true);
    _deactivateOnWinPrize->SetActive(true);
}

void UIFortuneWheel::ShowWheel() {
    Object().SetActive(true);
    _wheelBackObject->SetActive(false);
}

// If no video is ready the wheel keeps spinning and the popup is requested instead. Without
// `_instantStop` the cursor slows down in `OnUpdate`: at the default speed of 480 and drag of 150
// that takes about 3.2 seconds.
void UIFortuneWheel::StopWheel() {
    if (_stopped) return;
    GameManager::Instance()->PlayDefaultSound(_sfxClick);
    const auto ads = AdsManager::Instance();
    if (!ads || !ads->IsRewardedVideoReady(PlacementString)) return _uiChannel->ShowAdPopup.Raise();
    _stopping = true;
    _spinButton->Object().SetActive(false);
    if (_instantStop) HandleStop();
}

void UIFortuneWheel::OnUpdate() {
    if (_stopped) return;
    _cursorCenter->SetLocalEulerAngles({0.f, 0.f, _angle});
    _angle += Time::Delta() * _angularSpeed;
    if (_stopping) {
        _angularSpeed -= Time::Delta() * _rotationDrag;
        if (_angularSpeed <= 0.f) HandleStop();
    }
    ShowChoice(GetPrizeIndex(_angle));
}

void UIFortuneWheel::ShowChoice(int choice) {
    // Stores the new choice and compares it with the old one in a single step, so the tick sounds
    // when the cursor crosses into another segment and not on every frame.
    if (std::exchange(_previousChoice, choice) != choice && _sfxOnTick) {
        _sfxUIChannel->Play(_sfxOnTick, _sfxUIConfig, Vec3(0.f));
    }
    for (int i = 0; i < SegmentCount; ++i) {
        _prizeText[i].Text->SetStyle(i == choice ? _goldenTextMaterial : _whiteTextMaterial);
    }
    _multiplierIndicatorTextButton->SetText(fmt::format("x{0}", _prizeText[choice].Multiplier));
    _multipliedPrizeIndicatorTextButton->SetText(PrizeText(_prizeText[choice].Multiplier));
}

// The video has to start before anything is paid. If it cannot, the wheel is rebooted and spins
// on. The callback is empty because the prize does not wait for the video's end.
void UIFortuneWheel::HandleStop() {
    const auto ads = AdsManager::Instance();
    if (!ads || !ads->TryShowRewardedVideo(PlacementString, {})) {
        Reboot();
        return _uiChannel->ShowAdPopup.Raise();
    }
    _angularSpeed = 0.f;
    // From here `OnUpdate` and `StopWheel` return early, so another press cannot multiply the
    // coins again.
    _stopped = true;
    Object().SetActive(false);
    _wheelBackObject->SetActive(true);
    if (_coinBlastPrefab) _coinBlastPrefab.Instantiate(*_wheelBackObject);

    const int multiplier = _prizeText[GetPrizeIndex(_angle)].Multiplier;
    _multiplierIndicatorText->SetText(fmt::format("X{0}", multiplier));
    // Set before the multiplication, since `PrizeText` starts from the unmultiplied coins: 100
    // coins at 3 show 300.
    _newTotalText->SetText(PrizeText(multiplier));
    GameManager::Instance()->Inventory().MultiplyEndMatchCoinsAndSave(multiplier);
    if (_sfxOnWheelStop) _sfxUIChannel->Play(_sfxOnWheelStop, _sfxUIConfig, Vec3(0.f));
}

}  // namespace Tarnwick
