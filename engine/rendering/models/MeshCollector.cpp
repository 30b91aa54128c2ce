/*
 * Turns parts into coloured flat faces and sorts them into piles by joint, opacity and ground
 * square. `Add` shapes a part in its own space, finds the pile from a polygon's first placed
 * corner, and has `AddCorners` place the polygon and append its corners; the colours are filled in
 * after that. Equal points are shared through the hash table behind `Pile::IndexOf`. `Take` comes
 * last: it moves the meshes out and leaves the collector without piles.
 */
#include "engine/rendering/models/MeshCollector.h"

#include <bit>

#include <glm/gtc/noise.hpp>

#include "engine/core/Random.h"
#include "engine/rendering/Color32.h"

namespace Engine {
namespace {

constexpr float SquareSize = 4.f;

/// The top bits of a multiplicative hash, since the low bits of round coordinates are all zero.
std::size_t SlotOf(Vec3 point, int bits) {
    // Adding zero turns a negative zero, which equals a positive one, into a positive one.
    point += 0.f;
    const auto bitsOf = [](float value) -> std::uint64_t { return std::bit_cast<std::uint32_t>(value); };
    const std::uint64_t mixed = (bitsOf(point.x) * 0x9E3779B97F4A7C15U) ^ (bitsOf(point.y) * 0xC2B2AE3D27D4EB4FU) ^
                                (bitsOf(point.z) * 0x165667B19E3779F9U);
    // `bits` must be above 0, since a shift by 64 is undefined. `Grow` sets it to at least 6
    // before the first lookup, which then shifts by 58 and gives slots 0 to 63.
    return std::size_t((mixed * 0x9E3779B97F4A7C15U) >> (64 - bits));
}

/// Calls `visit` with the polygon, or with the pieces of a fan about its first corner if it has more corners than a
/// face can hold.
template <class Visit>
void ForEachPiece(const Polygon& polygon, Polygon& piece, Visit visit) {
    constexpr std::size_t Most = Mesh::MostCornersOfFace;
    if (polygon.size() <= Most) return visit(polygon);
    // Steps of 253 let neighbouring pieces share an edge of the fan: 300 corners give corner 0
    // with 1 to 254, then corner 0 with 254 to 299. The condition leaves at least two corners
    // beside the first, enough for a triangle.
    for (std::size_t first = 1; first + 1 < polygon.size(); first += Most - 2) {
        piece.assign(1, polygon[0]);
        piece.insert(piece.end(), polygon.begin() + std::ptrdiff_t(first),
                     polygon.begin() + std::ptrdiff_t(std::min(first + Most - 1, polygon.size())));
        visit(piece);
    }
}

/// From 0 to 1, in blotches some metres across.
float Blotches(Vec3 point) {
    return Clamp01(0.5f + 0.9f * glm::perlin(Vec2(point.x, point.z) * 0.19f + 0.37f));
}

}  // namespace

void MeshCollector::Add(const ModelPart& part, const Mat4& placement, const Surface& surface, int joint) {
    // The running count gives parts with equal seeds different shapes, and makes the result depend
    // on the order of the calls: with seed 1, a first part draws from 7919 and a second from 7920.
    RandomGenerator random(std::int64_t{part.seed} * 7919 + _partCount++);
    const std::vector<Polygon> polygons = MakeShape(part, random);
    const bool isGround = part.ground || !part.patch.empty();
    const bool casts = surface.castsShadow && !isGround;
    const std::vector<Polygon> shadowShape = casts ? MakeShadowShape(part) : std::vector<Polygon>();
    const auto pileOf = [&](const Polygon& polygon) -> Pile& {
        return PileFor(placement * Vec4(polygon[0], 1.f), joint, surface.top.a);
    };
    Extent extent;
    for (const Polygon& polygon : polygons) {
        for (const Vec3& point : polygon) extent.Include(point);
    }

    for (const Polygon& polygon : polygons) {
        Pile& pile = pileOf(polygon);
        // A face with more corners than one can hold is a fan of several, alike in all else.
        std::optional<float> brightness;
        ForEachPiece(polygon, _piece, [&](const Polygon& piece) {
            auto face = AddCorners(pile, piece, placement);
            if (!face) return;
            face->glow = surface.glow;
            face->tinted = surface.tinted;
            face->casts = casts && shadowShape.empty();
            pile.mesh.faces.push_back(*face);

            // Drawn once for a polygon, so that the pieces of a fan do not show as different
            // shades. A brightness of 1 with a vary of 0.1 gives 0.9 to 1.1.
            if (!brightness) brightness = surface.brightness * (1.f + random.Range(-surface.vary, surface.vary));
            for (std::size_t i = 0; i < piece.size(); ++i) {
                Mesh::Corner& corner = pile.mesh.corners[face->firstCorner + i];
                // Ground goes by the placed point, so its blotches run on across neighbouring
                // parts. Other parts fade by height in their own space, before they are turned:
                // between y -1 and 1, a corner at 0 is halfway. A flat part would divide by zero
                // but for the lower limit; it gets the bottom colour.
                const float up = isGround ? Blotches(pile.mesh.points[corner.point])
                                          : (piece[i].y - extent.min.y) / std::max(extent.Size().y, 1e-6f);
                corner.color = Rgb(Lerp(surface.bottom, surface.top, up)) * *brightness;
            }
        });
    }
    for (const Polygon& polygon : shadowShape) {
        Pile& pile = pileOf(polygon);
        ForEachPiece(polygon, _piece, [&](const Polygon& piece) {
            if (const auto face = AddCorners(pile, piece, placement)) pile.mesh.casters.push_back(*face);
        });
    }
}

std::optional<Mesh::Face> MeshCollector::AddCorners(Pile& pile, const Polygon& polygon, const Mat4& placement) {
    Polygon& placed = _placed;
    placed.clear();
    for (const Vec3& point : polygon) placed.emplace_back(placement * Vec4(point, 1.f));
    // A face holds its first corner in 22 bits. Throwing before anything is appended leaves the
    // pile's lists as they were.
    if (pile.mesh.corners.size() + placed.size() > Mesh::MostCorners) {
        throw std::length_error("a mesh has more corners than its faces can point to");
    }
    const Vec3 area = AreaVector(placed);
    // Too small to give a direction to normalise. The polygon is dropped before its corners are
    // added, so none are left without a face.
    if (SquaredLength(area) < 1e-16f) return std::nullopt;

    // A mirroring placement reverses the area vector against the shape, so it is negated to keep
    // the normal on the same side as before.
    const bool isMirrored = glm::determinant(glm::mat3(placement)) < 0.f;
    const Vec3 normal = glm::normalize(isMirrored ? -area : area);
    const auto firstCorner = std::uint32_t(pile.mesh.corners.size());
    for (const Vec3& point : placed) pile.mesh.corners.push_back({pile.IndexOf(point), {}});
    return Mesh::Face{normal, glm::dot(normal, placed[0]), firstCorner, std::uint32_t(placed.size())};
}

std::vector<Mesh> MeshCollector::Take() {
    std::vector<Mesh> meshes;
    meshes.reserve(_piles.size());
    // One pile at a time gives up its table and the room that growing has left, so that no more than one list is ever
    // held twice.
    for (auto pile = _piles.begin(); pile != _piles.end(); pile = _piles.erase(pile)) {
        Mesh& mesh = pile->second.mesh;
        // `PileFor` makes a pile before it is known whether the polygon has an area, so a pile can
        // be left without points.
        if (mesh.points.empty()) continue;
        std::vector<std::uint32_t>().swap(pile->second.slots);
        mesh.points.shrink_to_fit();
        mesh.corners.shrink_to_fit();
        mesh.faces.shrink_to_fit();
        mesh.casters.shrink_to_fit();
        meshes.push_back(std::move(mesh));
    }
    return meshes;
}

MeshCollector::Pile& MeshCollector::PileFor(Vec3 place, int joint, float opacity) {
    // Rounding centres the squares on multiples of 4: x between -2 and 2 falls in square 0, and 5
    // gives 1.25, so square 1. Height plays no part.
    const Vec3 square = glm::round(place / SquareSize);
    Pile& pile = _piles[{joint, opacity, ToInt(square.x), ToInt(square.z)}];
    pile.mesh.joint = joint;
    pile.mesh.opacity = opacity;
    return pile;
}

std::uint32_t MeshCollector::Pile::IndexOf(Vec3 point) {
    // Growing before the search makes sure that a free slot ends the probing below. A new table
    // has 0 slots and so grows here too; one of 64 grows once it holds 32 points.
    if (mesh.points.size() * 2 >= slots.size()) Grow();
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = SlotOf(point, slotBits);; slot = (slot + 1) & mask) {
        if (slots[slot] == 0) {
            mesh.points.push_back(point);
            mesh.extent.Include(point);
            slots[slot] = std::uint32_t(mesh.points.size());
            return slots[slot] - 1;
        }
        if (mesh.points[slots[slot] - 1] == point) return slots[slot] - 1;
    }
}

void MeshCollector::Pile::Grow() {
    // The sizes run 64, 128, 256 and so on; the mask works only with powers of two.
    slotBits = std::max(slotBits + 1, 6);
    slots.assign(std::size_t{1} << slotBits, 0);
    const std::size_t mask = slots.size() - 1;
    for (std::uint32_t index = 0; index < mesh.points.size(); ++index) {
        std::size_t slot = SlotOf(mesh.points[index], slotBits);
        while (slots[slot] != 0) slot = (slot + 1) & mask;
        slots[slot] = index + 1;
    }
}

}  // namespace Engine
