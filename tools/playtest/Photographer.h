#pragma once

#include <filesystem>

#include "game/Game.h"

namespace Tarnwick::Playtest {

/// Writes a numbered picture of each screen that comes up, once it is at rest, and of every ten seconds of play.
class Photographer {
public:
    /// Throws `std::filesystem::filesystem_error` when the folder cannot be made.
    explicit Photographer(std::filesystem::path folder);

    /// Call it before every frame.
    void Update();

private:
    std::filesystem::path _folder;
    std::string _screen;
    std::optional<double> _due;
    int _count = 0;
};

}  // namespace Tarnwick::Playtest
