/*
 * Loads baked bytes into Detour and answers searches on them. Nearest turns a point into a spot on
 * a polygon, FindRoute links two spots by polygons, and Corners pulls a straight path through
 * these. Only Nearest checks for an empty mesh, so the other searches need spots that came from
 * it.
 */
#include "engine/navigation/DetourMesh.h"

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

constexpr int MaxSearchNodes = 2048;

}  // namespace

DetourMesh::DetourMesh(std::vector<unsigned char> data) : _data(std::move(data)) {
    if (_data.empty()) return;
    // Flags of 0 leave the bytes in our hands: Detour works on them in place, so they must stay
    // unchanged for as long as the mesh is used.
    if (dtStatusFailed(_mesh.init(_data.data(), int(_data.size()), 0)) ||
        dtStatusFailed(_query.init(&_mesh, MaxSearchNodes))) {
        throw std::runtime_error("The navigation mesh could not be loaded");
    }
}

std::optional<DetourMesh::Spot> DetourMesh::Nearest(Vec3 point, float reach) const {
    if (_data.empty()) return std::nullopt;
    Spot spot;
    _query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(Vec3(reach)), &_filter, &spot.polygon,
                           glm::value_ptr(spot.point));
    // The search succeeds on a miss, and finds polygons of which only the bounds are in reach.
    if (spot.polygon == 0 || glm::distance(spot.point, point) > reach) return std::nullopt;
    return spot;
}

DetourMesh::Route DetourMesh::FindRoute(const Spot& start, const Spot& goal) const {
    Route route{std::vector<dtPolyRef>(MaxRouteLength), goal.point};
    int count = 0;
    _query.findPath(start.polygon, goal.polygon, glm::value_ptr(start.point), glm::value_ptr(goal.point), &_filter,
                    route.polygons.data(), &count, MaxRouteLength);
    // When the search finds nothing, the route stays at the start, so callers can rely on a last
    // polygon.
    if (count == 0) return {{start.polygon}, start.point};
    route.polygons.resize(count);
    // The route is partial, because the goal is cut off or more than 255 polygons away. It then
    // ends at the point of its last polygon that is closest to the goal.
    if (route.polygons.back() != goal.polygon) {
        _query.closestPointOnPoly(route.polygons.back(), glm::value_ptr(goal.point), glm::value_ptr(route.end),
                                  nullptr);
    }
    return route;
}

bool DetourMesh::IsInSight(const Spot& start, Vec3 point) const {
    dtRaycastHit hit{};
    _query.raycast(start.polygon, glm::value_ptr(start.point), glm::value_ptr(point), &_filter, 0, &hit);
    // Detour sets a huge value when no wall is hit. A failed raycast leaves the 0 from above and
    // counts as blocked.
    return hit.t >= 1.f;
}

std::vector<Vec3> DetourMesh::Corners(Vec3 start, const Route& route) const {
    // Room for the start, the end and a turn at each polygon.
    std::vector<Vec3> corners(route.polygons.size() + 2);
    int count = 0;
    _query.findStraightPath(glm::value_ptr(start), glm::value_ptr(route.end), route.polygons.data(),
                            int(route.polygons.size()), glm::value_ptr(corners.front()), nullptr, nullptr, &count,
                            int(corners.size()));
    corners.resize(count);
    return corners;
}

}  // namespace Engine
