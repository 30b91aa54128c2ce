#pragma once

#include <map>

#include "engine/rendering/models/Mesh.h"
#include "engine/rendering/models/Shapes.h"

namespace Engine {

/// How the faces of a part are coloured.
struct Surface {
    Color bottom;
    Color top;
    float brightness = 1.f;
    float vary = 0.f;
    float glow = 0.f;
    bool tinted = true;
    bool castsShadow = true;
};

/// Makes the faces of parts and sorts them into meshes: by joint, by opacity, and by square of the ground, so that
/// scenery which is out of sight costs nothing.
class MeshCollector {
public:
    void Add(const ModelPart& part, const Mat4& placement, const Surface& surface, int joint);
    std::vector<Mesh> Take();

private:
    /// The mesh's points, each once, with a table that finds them again: builds on several threads share one heap,
    /// so the table makes no allocation for each point.
    struct Pile {
        std::uint32_t IndexOf(Vec3 point);
        void Grow();

        Mesh mesh;
        /// One more than a point's index, or 0 for a free slot; never more than half full.
        std::vector<std::uint32_t> slots;
        int slotBits = 0;
    };

    /// Adds the polygon's corners, as yet without colours, and returns its face; none when it has no area.
    std::optional<Mesh::Face> AddCorners(Pile& pile, const Polygon& polygon, const Mat4& placement);
    Pile& PileFor(Vec3 place, int joint, float opacity);

    std::map<std::tuple<int, float, int, int>, Pile> _piles;
    std::int64_t _partCount = 0;
    /// Kept for their memory.
    Polygon _placed;
    Polygon _piece;
};

}  // namespace Engine
