#pragma once

#include "engine/ui/widgets/Button.h"
#include "tools/playtest/Instinct.h"
#include "tools/playtest/Player.h"

namespace Tarnwick::Playtest {

/// Plays as a newcomer does. In a match it follows its instinct; between matches it reads each screen slowly, buys
/// whatever it can afford in no particular order, passes over every offer of a video, and tries again after a loss.
class NovicePlayer final : public SteeringPlayer {
public:
    explicit NovicePlayer(int seed) : SteeringPlayer(seed), _instinct(_random) {}

private:
    Vec3 Direction() override { return _instinct.Direction(); }
    float SteeringPause() override { return _random.Range(0.15f, 0.25f); }
    float ReadingPause() override { return _random.Range(1.6f, 2.6f); }
    void OnMatchOver() override { _hasSeenSkills = _hasSeenShop = false; }
    /// Makes one tap in the skills or the shop. False when it has nothing to do there.
    bool OnScreen() override;
    /// Taps one of the buttons of that name whose price the wallet holds, chosen at random.
    bool BuyAny(std::string_view name, const std::function<std::optional<int>(const Button&)>& price);

    Instinct _instinct;
    bool _hasSeenSkills = false;
    bool _hasSeenShop = false;
};

}  // namespace Tarnwick::Playtest
