#pragma once

#include <string>

namespace Engine {

/// The engine's levels of picture quality, from the cheapest up. A runtime starts at the highest. Antialiasing is set
/// on the camera, and the frame rate on the runtime.
namespace Quality {

struct Settings {
    std::string name;
    int shadowMapSize = 0;  ///< 0 for no shadows.
    bool softShadows = false;
};

int LevelCount();
int Level();
/// A level out of range gives the nearest valid one.
void SetLevel(int level);
const Settings& Current();

}  // namespace Quality

/// What the machine offers, for choosing a level.
struct DeviceFigures {
    static DeviceFigures Measure();

    int graphicsMemoryMegabytes = 0;
    int shaderLevel = 0;
    int processorCount = 1;
};

}  // namespace Engine
