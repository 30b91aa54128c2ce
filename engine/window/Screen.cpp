/*
 * Keeps the size in a runtime module and raises each side to at least 1 when it is set: 0 by 720
 * is stored as 1 by 720.
 */
#include "engine/window/Screen.h"

#include "engine/runtime/Module.h"

namespace Engine::Screen {
namespace {

struct State final : Module {
    glm::ivec2 size = DefaultSize;
};

}  // namespace

int Width() {
    return ModuleOf<State>().size.x;
}

int Height() {
    return ModuleOf<State>().size.y;
}

Vec2 Size() {
    return ModuleOf<State>().size;
}

void SetSize(int width, int height) {
    ModuleOf<State>().size = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace Engine::Screen
