#include "engine/rendering/Overlay.h"

namespace Engine {

void Overlay::AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices,
                           std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    const bool continues = !_batches.empty() && _batches.back().isTextured == (texture != nullptr) &&
                           _batches.back().texture.Get() == texture && _batches.back().clip == _clip;
    if (!continues) _batches.push_back({texture, texture != nullptr, _clip, _indices.size(), 0});
    _batches.back().indexCount += indices.size();

    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) _indices.push_back(base + index);
}

void Overlay::AddRectangle(const Texture* texture, Vec2 min, Vec2 max, Color color, Vec2 uvTopLeft,
                           Vec2 uvBottomRight) {
    const OverlayVertex corners[] = {{min, {uvTopLeft.x, uvBottomRight.y}, color},
                                     {{min.x, max.y}, uvTopLeft, color},
                                     {max, {uvBottomRight.x, uvTopLeft.y}, color},
                                     {{max.x, min.y}, uvBottomRight, color}};
    constexpr std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, indices);
}

void Overlay::Run(Phase phase) {
    if (phase != Phase::Input) return;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clip.reset();
}

}  // namespace Engine
