/*
 * Plays the game through the same taps and touches that a person would use. Each `Act` takes one
 * turn and returns how long to pause before the next. `SteeringPlayer::Act` divides its turns
 * between steering in a match and tapping through screens, and leaves the direction, the pauses
 * and the shopping to its subclasses. `Player::Create` picks the class for a kind.
 */
#include "tools/playtest/Player.h"

#include "engine/input/Input.h"
#include "engine/window/Screen.h"
#include "game/match/MatchManager.h"
#include "tools/playtest/NovicePlayer.h"
#include "tools/playtest/Shopper.h"
#include "tools/playtest/Tactician.h"
#include "tools/playtest/Touches.h"

namespace Tarnwick::Playtest {
namespace {

/// Long enough for a screen to have come to rest.
constexpr float ReadingTime = 1.6f;

// Never steers, so matches run their course with the hero left alone.
class IdlePlayer final : public Player {
    using Player::Player;

    float Act() override {
        if (!DismissOverlay()) Touches::TapAny({"IgnoreItem", "NextLevel", "Retry", "Play"});
        return ReadingTime;
    }
};

class MonkeyPlayer final : public Player {
    using Player::Player;

    float Act() override {
        const Vec2 anywhere = Vec2(Screen::Size()) * Vec2{_random.Value(), _random.Value()};
        const auto buttons = Button::Touchable();
        // One draw decides among all the branches: below 0.3 a button, up to 0.4 a tap anywhere,
        // otherwise a press or a drag. With no button to touch, the taps anywhere take the whole
        // range below 0.4.
        const float whim = _random.Value();
        if (whim < 0.3f && !buttons.empty()) {
            Touches::Tap(*buttons[_random.Range(0, static_cast<int>(buttons.size()))]);
        } else if (whim < 0.4f) {
            Input::Tap(anywhere);
        } else if (Input::GetFinger().isDown) {
            Input::Move(anywhere);
        } else {
            Input::Press(anywhere);
        }
        // Now and then in the very next frame, which is where double taps find faults.
        return _random.Value() < 0.3f ? 0.f : _random.Range(0.f, 0.8f);
    }
};

class SkilledPlayer final : public SteeringPlayer {
    using SteeringPlayer::SteeringPlayer;

    Vec3 Direction() override { return _tactician.Direction(); }
    float SteeringPause() override { return _random.Range(0.08f, 0.16f); }
    float ReadingPause() override { return ReadingTime; }
    void OnMatchOver() override {
        _shopper.NewRound();
        _offersTried.clear();
    }
    // Offers get their turn when the shopper has nothing left to do.
    bool OnScreen() override { return _shopper.Act() || TryOffer(); }

    /// Each offer of a video is tried once, since there may be none to show.
    bool TryOffer() {
        for (const std::string_view offer : {"TakeItem", "Claim", "RetryWithBricks"}) {
            // An offer is remembered once it has been tapped, so one that is not on the screen yet
            // keeps its chance. The insertion is new here, which makes the result true.
            if (!_offersTried.contains(offer) && Touches::TapAny({offer})) return _offersTried.insert(offer).second;
        }
        return false;
    }

    Tactician _tactician;
    Shopper _shopper;
    // Views are enough, since they point at string literals.
    std::set<std::string_view> _offersTried;
};

}  // namespace

float SteeringPlayer::Act() {
    const auto match = MatchManager::Instance();
    if (match && match->IsMatchGoing() && !DismissOverlay()) {
        _wasPlaying = true;
        Touches::Steer(Direction());
        return SteeringPause();
    }
    // The first turn after steering goes to lifting the finger, so that the touch does not carry
    // over into the screens. Nothing is tapped until the next turn, after a reading pause.
    if (std::exchange(_wasPlaying, false)) {
        Input::Lift();
        OnMatchOver();
    } else if (!DismissOverlay() && !OnScreen()) {
        // Comes last, because these buttons lead away from the screen before `OnScreen` could
        // finish with it.
        Touches::TapAny({"Continue", "IgnoreItem", "NextLevel", "Retry", "Play"});
    }
    return ReadingPause();
}

// True when something was tapped, which callers take as their action for the turn.
bool Player::DismissOverlay() {
    return Touches::TapAny({"Accept", "CloseAd", "Ok"});
}

std::unique_ptr<Player> Player::Create(PlayerKind kind, int seed) {
    if (kind == PlayerKind::Novice) return std::make_unique<NovicePlayer>(seed);
    if (kind == PlayerKind::Idle) return std::make_unique<IdlePlayer>(seed);
    if (kind == PlayerKind::Monkey) return std::make_unique<MonkeyPlayer>(seed);
    // Any kind not named above gets this player, a newly added one included.
    return std::make_unique<SkilledPlayer>(seed);
}

}  // namespace Tarnwick::Playtest
