#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/rendering/Color32.h"
#include "engine/rendering/Texture.h"
#include "engine/runtime/Module.h"

namespace Engine {

struct OverlayVertex {
    Vec2 position;  ///< In screen pixels.
    Vec2 uv;
    Color32 color;
    /// Set by the overlay: how much the vertex shows of its batch's coloured picture and of its white one, 0 or 255.
    glm::u8vec2 shares{0};
};

/// A rectangle in screen pixels outside which nothing is drawn.
struct OverlayClip {
    Vec2 min;
    Vec2 max;
    bool operator==(const OverlayClip&) const = default;
};

/// This frame's flat triangles, drawn over the scene in the order in which they were added. Fill it in
/// `Phase::BeforeDraw` or `Phase::Draw`, and only when `Graphics::IsDrawingFrame()`: otherwise they are thrown away.
///
/// A draw call shows one coloured picture and one white one (`PixelFormat::Alpha`) at most, beside plain colours, so
/// neighbours with the same clip share it until they need a third picture. Each change of pictures costs a software
/// renderer a copy of its state in every frame.
class Overlay final : public Module {
public:
    /// Which of a batch's pictures a texture goes in.
    enum Slot : std::uint8_t { Colored, White, SlotCount };

    struct Batch {
        std::array<Ref<const Texture>, SlotCount> pictures;
        /// A slot whose picture has gone since it was added leaves the batch undrawn.
        std::array<bool, SlotCount> isUsed{};
        std::optional<OverlayClip> clip;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    static Overlay& Current() { return ModuleOf<Overlay>(); }

    /// Holds for what is added from now on in this frame.
    void SetClip(std::optional<OverlayClip> clip) { _clip = clip; }
    /// Indices count from the first of these vertices; the winding does not matter. A null texture is plain white.
    void AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// An upright rectangle that shows a part of the texture, by default all of it.
    void AddRectangle(const Texture* texture, Vec2 min, Vec2 max, Color color = {}, Vec2 uvTopLeft = {0.f, 0.f},
                      Vec2 uvBottomRight = {1.f, 1.f});

    const std::vector<OverlayVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

    /// Raised in each drawn frame after the triangles, with the OpenGL ES 3.0 context current and the frame's
    /// framebuffer bound, for the back end of an immediate-mode GUI.
    Event<> Drawn;

private:
    void Run(Phase phase) override;

    std::vector<OverlayVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::optional<OverlayClip> _clip;
};

}  // namespace Engine
