/*
 * Gathers a frame's triangles into one vertex list and one index list, cut into batches that each
 * stand for a run of neighbouring indices. AddRectangle goes through AddTriangles, which extends
 * the last batch or opens a new one, so the order of adding is kept. The input phase drops it all,
 * the clip too, so nothing carries over into the next frame.
 */
#include "engine/rendering/Overlay.h"

namespace Engine {

void Overlay::AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices,
                           std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    const auto slot = texture && texture->Format() == PixelFormat::Alpha ? White : Colored;
    // Only the slot that this texture needs is compared, so a white picture can join a batch that
    // so far holds a coloured one.
    const auto fits = [&](const Batch& batch) {
        return batch.clip == _clip && (!texture || !batch.isUsed[slot] || batch.pictures[slot].Get() == texture);
    };
    if (_batches.empty() || !fits(_batches.back())) _batches.push_back({.clip = _clip, .firstIndex = _indices.size()});
    Batch& batch = _batches.back();
    batch.indexCount += indices.size();
    glm::u8vec2 shares(0);
    if (texture) {
        batch.pictures[slot] = texture;
        batch.isUsed[slot] = true;
        shares[slot] = 255;
    }

    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (OverlayVertex vertex : vertices) {
        vertex.shares = shares;
        _vertices.push_back(vertex);
    }
    for (const std::uint32_t index : indices) _indices.push_back(base + index);
}

void Overlay::AddRectangle(const Texture* texture, Vec2 min, Vec2 max, Color color, Vec2 uvTopLeft,
                           Vec2 uvBottomRight) {
    // The top of the texture goes with max.y, since y grows upwards here.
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
