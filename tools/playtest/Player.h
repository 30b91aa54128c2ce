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

/// A player who steers the hero through each match and goes through the screens between matches: the round that the
/// skilled and the novice players share, they differing in where they steer, how they pause and what they do on the
/// screens.
class SteeringPlayer : public Player {
protected:
    using Player::Player;

    /// Where to hold the stick, in the world.
    virtual Vec3 Direction() = 0;
    /// The seconds until it steers again.
    virtual float SteeringPause() = 0;
    /// The seconds that a screen holds it.
    virtual float ReadingPause() = 0;
    /// Once a match is over and the stick let go.
    virtual void OnMatchOver() {}
    /// One touch of its own on a screen between matches. False when it has none to make.
    virtual bool OnScreen() = 0;

private:
    float Act() final;

    bool _wasPlaying = false;
};

}  // namespace Tarnwick::Playtest
