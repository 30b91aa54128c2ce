/*
 * Turns floor boxes and obstacles into the bytes of a Detour mesh. The upper faces of the floors
 * are drawn into a height field, each solid then cuts out the places where an agent would collide
 * with it, and what remains is shrunk by the agent's radius and traced into regions, contours and
 * polygons. An empty result means that there is nowhere to walk; a step that fails throws.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

// Fine enough that walkers stand on the floor without a detail mesh.
constexpr float CellHeight = 0.02f;
constexpr float SteepestFloor = 45.f;
constexpr float MaxEdgeErrorInCells = 1.1f;
constexpr float MaxEdgeLength = 6.f;
constexpr int SmallestIslandInCells = 8;
constexpr int MergedRegionInCells = 400;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be built");
}

int CellsFor(float length, float cellSize) {
    // Rounds up, but forgives a tiny excess: 0.3 / 0.02 may come out just above 15 in floating
    // point, and should give 15 cells, not 16.
    return ToInt(std::ceil(length / cellSize - 0.001f));
}

/// Only the faces that one can stand on: what is in the way is cut out later.
void RasterizeFloor(rcContext& context, const Volume& box, rcHeightfield& field) {
    for (int axis = 0; axis < 3; ++axis) {
        const glm::mat3 axes = glm::mat3_cast(box.rotation);
        // Each axis has two opposite faces, of which the one that points up is taken. For a box
        // tilted by 30 degrees the normals have heights of about 0.87 and 0.5, and only the first
        // passes the limit of 0.71.
        const Vec3 normal = axes[axis].y < 0.f ? -axes[axis] : axes[axis];
        if (normal.y < std::cos(glm::radians(SteepestFloor))) continue;
        const Vec3 middle = box.center + normal * box.halfCore[axis];
        const Vec3 u = axes[(axis + 1) % 3] * box.halfCore[(axis + 1) % 3];
        const Vec3 v = axes[(axis + 2) % 3] * box.halfCore[(axis + 2) % 3];
        // The face is drawn as two triangles that share the diagonal from -u-v to u+v. Recast
        // takes the area as given and does not check the slope, hence the test above.
        for (const Vec3& corner : {middle + u - v, middle - u + v}) {
            Require(rcRasterizeTriangle(&context, glm::value_ptr(middle - u - v), glm::value_ptr(corner),
                                        glm::value_ptr(middle + u + v), RC_WALKABLE_AREA, field));
        }
    }
}

/// Takes out the floor wherever the solid reaches into the space between an agent's knees and its head.
void CutOut(const Volume& solid, const NavMeshSettings& settings, rcCompactHeightfield& field) {
    const Vec3 origin = glm::make_vec3(field.bmin);
    const float reach = field.cs * 0.5f;
    const Bounds bounds = solid.GetBounds().Expanded(reach);
    const Vec3 first = (bounds.min - origin) / field.cs;
    const Vec3 last = (bounds.max - origin) / field.cs;
    // The field covers only the floors, so the cells of an obstacle that sticks out are clamped to
    // it.
    for (int z = std::max(0, ToInt(first.z)); z <= std::min(field.height - 1, ToInt(last.z)); ++z) {
        for (int x = std::max(0, ToInt(first.x)); x <= std::min(field.width - 1, ToInt(last.x)); ++x) {
            const rcCompactCell& cell = field.cells[x + z * field.width];
            for (unsigned span = cell.index; span < cell.index + cell.count; ++span) {
                Vec3 probe =
                    origin + Vec3((x + 0.5f) * field.cs, field.spans[span].y * field.ch, (z + 0.5f) * field.cs);
                const float knees = probe.y + settings.agentClimb;
                // What ends below the knees is stepped over. This also spares a level floor from
                // being cut out by its own box.
                if (bounds.max.y < knees) continue;
                // Picks the height between knees and head that is closest to the solid. With a
                // floor at 0, a climb of 0.3 and a height of 1.7, a table top starting at 0.8 is
                // probed at 0.8 and blocks the cells under it; a beam at 2.5 is probed at 1.7, is
                // 0.8 away and leaves the floor alone.
                probe.y = std::max(knees, std::min(solid.ClosestPoint(probe).y, probe.y + settings.agentHeight));
                if (solid.DistanceTo(probe) <= reach) field.areas[span] = RC_NULL_AREA;
            }
        }
    }
}

std::vector<unsigned char> ToDetour(rcPolyMesh& polygons, const NavMeshSettings& settings) {
    if (polygons.npolys == 0) return {};
    // Detour's default filter passes only polygons with some flag set; with none, no search would
    // find them.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the bytes, so dtFree must release them, even if the copy below throws.
    const std::unique_ptr<unsigned char, decltype(&dtFree)> owned(data, dtFree);
    return {data, data + size};
}

}  // namespace

std::vector<unsigned char> BakeNavMesh(const std::vector<Volume>& floors, const std::vector<Volume>& obstacles,
                                       const NavMeshSettings& settings) {
    if (floors.empty()) return {};
    Bounds bounds = floors.front().GetBounds();
    for (const Volume& floor : floors) {
        const Bounds own = floor.GetBounds();
        bounds = {glm::min(bounds.min, own.min), glm::max(bounds.max, own.max)};
    }
    bounds = bounds.Expanded(settings.cellSize);

    const float cell = settings.cellSize;
    const Vec3 size = bounds.max - bounds.min;
    // With the defaults, a climb of 0.3 is 15 cells of height and an agent of 1.7 is 85.
    const int climb = CellsFor(settings.agentClimb, CellHeight);
    rcContext context(false);
    rcHeightfield surfaces;
    Require(rcCreateHeightfield(&context, surfaces, CellsFor(size.x, cell), CellsFor(size.z, cell),
                                glm::value_ptr(bounds.min), glm::value_ptr(bounds.max), cell, CellHeight));
    for (const Volume& floor : floors) RasterizeFloor(context, floor, surfaces);

    rcCompactHeightfield field;
    Require(rcBuildCompactHeightfield(&context, CellsFor(settings.agentHeight, CellHeight), climb, surfaces, field));
    // Floors are solids too: a crate on a walkable layer removes the ground beneath it, while its
    // own top remains to be walked on.
    for (const Volume& floor : floors) CutOut(floor, settings, field);
    for (const Volume& obstacle : obstacles) CutOut(obstacle, settings, field);
    // Comes after the cutting, so that the distance is kept from solids as well as from the edges
    // of floors: a radius of 0.4 takes away 2 cells of 0.2. Since the mesh is then for an agent's
    // centre, searches can treat it as a point.
    Require(rcErodeWalkableArea(&context, CellsFor(settings.agentRadius, cell), field));
    // The regions are grown from this distance field, so it has to be built first, and from the
    // final areas.
    Require(rcBuildDistanceField(&context, field));
    Require(rcBuildRegions(&context, field, 0, SmallestIslandInCells, MergedRegionInCells));

    rcContourSet contours;
    Require(rcBuildContours(&context, field, MaxEdgeErrorInCells, CellsFor(MaxEdgeLength, cell), contours));
    // Nothing is left when the solids or the radius have used up the whole floor, as on a ledge
    // narrower than the agent.
    if (contours.nconts == 0) return {};
    rcPolyMesh polygons;
    // Detour accepts no more corners per polygon than this.
    Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
    return ToDetour(polygons, settings);
}

}  // namespace Engine
