#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "engine/core/Math.h"

namespace Engine {

/// A baked mesh with the means to search it. Without any floor it is empty, and nothing is near it.
class DetourMesh {
public:
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{0.f};
    };
    /// The polygons to cross, never none, and where in the last one to stop.
    struct Route {
        std::vector<dtPolyRef> polygons;
        Vec3 end{0.f};
    };

    /// As many polygons as a member of a Detour crowd can keep in mind.
    static constexpr int MaxRouteLength = 255;

    explicit DetourMesh(std::vector<unsigned char> data);

    /// Null when empty.
    dtNavMesh* Get() { return _data.empty() ? nullptr : &_mesh; }

    std::optional<Spot> Nearest(Vec3 point, float reach) const;
    /// Ends as near as it can to a goal that is out of reach.
    Route FindRoute(const Spot& start, const Spot& goal) const;
    /// Whether one can walk there in a straight line.
    bool IsInSight(const Spot& start, Vec3 point) const;
    std::vector<Vec3> Corners(Vec3 start, const Route& route) const;

private:
    std::vector<unsigned char> _data;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

}  // namespace Engine
