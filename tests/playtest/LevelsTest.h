#pragma once

#include "tests/playtest/GameTest.h"

namespace Tarnwick::Playtest {

/// Checks of a level's layout, on the current level with its bridges built.
class LevelsTest : public GameTest {
protected:
    /// Sets up each level number in turn, and builds its bridges.
    void ForEachLevelUpTo(int last, const std::function<void()>& check);
    /// Sets up each level of the list in turn, as a retry of it would.
    void ForEachListedLevel(const std::function<void()>& check);
    static void BuildBridges();

    /// Enemies reach the hero and the tower from every gate and every place they rise from; the hero reaches every
    /// brick and power-up and every place for them.
    static void ExpectEverythingWithinReach();
    /// Wherever the hero can stand, the floor goes on around him, and no rebuilt wall shuts him in.
    static void ExpectNoWayOutAndNoShutIn();
    /// No two buildings' zones overlap, in any layout of the level, at any step of its bridges and at any level of its
    /// turrets, so that the player always knows which one he is feeding.
    void ExpectBuildZonesApart();
    /// Opens every corridor and stands a turret on every point that some layout of a randomised level may use.
    void FurnishEveryChoice();
};

}  // namespace Tarnwick::Playtest
