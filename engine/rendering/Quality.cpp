/*
 * Keeps a fixed table of settings and, in a module of the runtime, the index of the chosen one,
 * which Current looks up.
 */
#include "engine/rendering/Quality.h"

#include "engine/rendering/Graphics.h"
#include "engine/runtime/Module.h"

namespace Engine {
namespace {

const std::array<Quality::Settings, 3>& Levels() {
    static const std::array<Quality::Settings, 3> levels{
        {{"Low", 0, false}, {"Medium", 768, false}, {"High", 1024, true}}};
    return levels;
}

struct State final : Module {
    int level = Quality::LevelCount() - 1;
};

}  // namespace

int Quality::LevelCount() {
    return static_cast<int>(Levels().size());
}

int Quality::Level() {
    return ModuleOf<State>().level;
}

void Quality::SetLevel(int level) {
    // The lookup in Current relies on this range: with three levels, 7 becomes 2 and -1 becomes 0.
    ModuleOf<State>().level = std::clamp(level, 0, LevelCount() - 1);
}

const Quality::Settings& Quality::Current() {
    return Levels()[std::size_t(Level())];
}

DeviceFigures DeviceFigures::Measure() {
    // The standard library may answer 0 when it cannot tell the count.
    return {Graphics::MemoryMegabytes(), Graphics::ShaderLevel(),
            std::max(int(std::thread::hardware_concurrency()), 1)};
}

}  // namespace Engine
