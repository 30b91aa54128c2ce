#pragma once

#include <filesystem>

#include "game/Game.h"

namespace Tarnwick::Playtest {

/// Writes a numbered picture of each screen that comes up, once it is at rest, and of every ten seconds of play. A list
/// that the player scrolls gets a picture at each place where it comes to rest.
class Photographer {
public:
    /// Throws `std::filesystem::filesystem_error` when the folder cannot be made.
    explicit Photographer(std::filesystem::path folder);

    /// Call it before every frame.
    void Update();

private:
    std::filesystem::path _folder;
    std::string _screen;
    float _scrolled = 0.f;
    std::optional<double> _due;
    int _count = 0;
};

}  // namespace Tarnwick::Playtest
