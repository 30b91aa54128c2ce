#pragma once

#include "game/Game.h"

namespace Tarnwick::Playtest {

enum class PlayerKind {
    Skilled,  ///< Collects, builds, fights, shops and takes rewards.
    Novice,   ///< Plays as a newcomer does: late, a little off, the nearest thing first.
    Idle,     ///< Presses only what it takes to start the next match.
    Monkey,   ///< Touches at random.
};

/// Plays the game as a person would: it may look at the world, but acts only by touching the screen.
class Player {
public:
    static std::unique_ptr<Player> Create(PlayerKind kind, int seed);

    explicit Player(int seed) : _random(seed) {}
    virtual ~Player() = default;

    /// Call it between frames. The player acts when its last pause is over.
    void Update() {
        if (Time::RealNow() >= _nextAction) _nextAction = Time::RealNow() + Act();
    }

protected:
    /// Returns the seconds until it wants to act again.
    virtual float Act() = 0;
    /// Gets past what the phone has put over the game. An ad is watched to its end.
    static bool DismissOverlay();

    /// Its own, so that the player's whims leave the game's draws alone.
    RandomGenerator _random;

private:
    double _nextAction = 1.5;
};

}  // namespace Tarnwick::Playtest
