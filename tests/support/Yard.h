#pragma once

#include <string_view>

namespace Engine {

/// A scene for pictures: a camera looking straight down on a white floor under a blue sky, half sun and half sky
/// light, and a yellow block floating over the middle.
constexpr std::string_view YardScene = R"(
Model Floor: {parts: [{ground: 10}]}
Model Block: {parts: [{box: [2, 0.2, 2], color: "#ffff00"}]}
Scene Yard:
  Camera: {position: [0, 20, 0], rotation: [90, 0, 0], Camera: {}}
  Light: {Lighting: {sunAngles: [45, 0], sun: "#b4b4b4", sky: "#808080", background: "#0000ff"}}
  Floor: {MeshRenderer: {model: Floor}}
  Block: {position: [0, 3, 0], MeshRenderer: {model: Block}}
)";

}  // namespace Engine
