/*
 * Turns the size key that is set on a part into outward-facing polygons. Solids, rock, torus and
 * ring are first laid out as rings of points, which Loft joins level by level; ground, patch and
 * extrusion place their faces directly. Rings run from x towards z, and a profile climbs on its
 * outer side; reversing either would turn the faces inwards. Profiles hold diameters, not radii,
 * in x. Random numbers are drawn for rock and ground alone.
 */
#include "engine/rendering/models/Shapes.h"

#include "engine/core/Random.h"
#include "engine/rendering/models/Outline.h"

namespace Engine {
namespace {

using Polygons = std::vector<Polygon>;
/// Loops of equally many points, from the bottom up.
using Rings = std::vector<Polygon>;

/// Corners that have fallen together, as at a cone's tip, count once.
void AddFace(Polygons& faces, Polygon face) {
    // The limit is a squared distance, so corners closer than 0.00001 count as one.
    const auto same = [](Vec3 a, Vec3 b) { return SquaredDistance(a, b) < 1e-10f; };
    face.erase(std::unique(face.begin(), face.end(), same), face.end());
    // The last corner is next to the first as well, which std::unique does not see.
    if (face.size() > 1 && same(face.front(), face.back())) face.pop_back();
    if (face.size() >= 3) faces.push_back(std::move(face));
}

// Open and Triangles both leave the ends without caps. Triangles also splits each quad, for rings
// whose neighbouring corners do not lie in one plane.
enum class Skin { Capped, Open, Triangles };

// Capped needs at least one ring, since it reads the first and the last.
Polygons Loft(const Rings& rings, Skin skin = Skin::Capped) {
    Polygons faces;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Polygon& low = rings[level - 1];
        const Polygon& high = rings[level];
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            if (skin == Skin::Triangles) {
                AddFace(faces, {low[i], high[i], high[next]});
                AddFace(faces, {low[i], high[next], low[next]});
            } else {
                AddFace(faces, {low[i], high[i], high[next], low[next]});
            }
        }
    }
    if (skin == Skin::Capped) {
        AddFace(faces, rings.front());
        // A ring's own order faces down, which suits the bottom; the top cap needs it reversed.
        AddFace(faces, {rings.back().rbegin(), rings.back().rend()});
    }
    return faces;
}

/// Turns a profile of diameters and heights about y, so that a flat side faces forward.
Rings Revolve(const std::vector<Vec2>& profile, int sides, Vec3 scale = Vec3(1.f)) {
    Rings rings;
    for (const Vec2& point : profile) {
        Polygon& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // The half step puts a side, not a corner, at 90 degrees, which is +z: four sides have
            // corners at 45, 135, 225 and 315 degrees.
            const float angle = Pi / 2 + (float(side) + 0.5f) * 2 * Pi / float(sides);
            ring.push_back(Vec3(std::cos(angle) * point.x / 2, point.y, std::sin(angle) * point.x / 2) * scale);
        }
    }
    return rings;
}

/// Adds a part of a circle to a profile; angles run from the horizontal upwards.
void AddArc(std::vector<Vec2>& profile, Vec2 center, float radius, float from, float to, int steps) {
    // Both ends are included, so this adds steps + 1 points; steps must not be 0.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(Lerp(from, to, float(step) / float(steps)));
        // The cosine is doubled because x is a diameter; center.x must be one too.
        profile.push_back(center + radius * Vec2(2 * std::cos(angle), std::sin(angle)));
    }
}

std::vector<Vec2> Arc(Vec2 center, float radius, float from, float to, int steps) {
    std::vector<Vec2> profile;
    AddArc(profile, center, radius, from, to, steps);
    return profile;
}

/// Narrows and shifts the rings more and more towards the top.
Rings Tapered(Rings rings, Vec2 taper, Vec2 lean) {
    const float bottom = rings.front().front().y;
    const float height = rings.back().front().y - bottom;
    // A flat shape, or a lathe profile that ends no higher than it starts, has no upward share to
    // divide by and stays as it is.
    if (height <= 0.f) return rings;
    for (Polygon& ring : rings) {
        for (Vec3& point : ring) {
            // With a taper of 0.5, a point halfway up is scaled by 0.75 and gets half the lean;
            // the bottom ring never moves.
            const float up = (point.y - bottom) / height;
            const Vec2 flat = Vec2(point.x, point.z) * Lerp(Vec2(1.f), taper, up) + lean * up;
            point = {flat.x, point.y, flat.y};
        }
    }
    return rings;
}

// Four rings of eight points each. With a bevel this gives 26 faces: 6 sides, 12 edges and 8
// corner triangles. Without one, points coincide in pairs and AddFace leaves the 6 sides.
Rings Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.f;
    // A larger bevel would turn the inner half size negative and fold the box through itself.
    bevel = std::min({bevel, half.x, half.y, half.z});
    const Vec3 inner = half - bevel;
    const auto ring = [&](float y, float out) -> Polygon {
        const float x = inner.x;
        const float z = inner.z;
        return {{x + out, y, z},   {x, y, z + out},   {-x, y, z + out}, {-x - out, y, z},
                {-x - out, y, -z}, {-x, y, -z - out}, {x, y, -z - out}, {x + out, y, -z}};
    };
    return {ring(-half.y, 0.f), ring(-inner.y, bevel), ring(inner.y, bevel), ring(half.y, 0.f)};
}

std::vector<Vec2> CylinderProfile(Vec2 size, float bevel) {
    const float top = size.y / 2;
    bevel = std::min({bevel, top, size.x / 2});
    // A bevel takes its width off both sides: size (1, 2) with bevel 0.1 gives end diameters of
    // 0.8 and full width from -0.9 to 0.9.
    const float cap = size.x - 2 * bevel;
    return {{cap, -top}, {size.x, bevel - top}, {size.x, top - bevel}, {cap, top}};
}

// Starts from a ball of diameter 1 and moves its corners before scaling. Faces share the moved
// corners, so no gaps open between them.
Polygons Rock(Vec3 size, int sides, float rough, RandomGenerator& random) {
    Rings rings = Revolve(Arc({}, 0.5f, -90.f, 90.f, std::max(sides / 2 + 1, 3)), sides);
    for (std::size_t level = 0; level < rings.size(); ++level) {
        const bool isPole = level == 0 || level + 1 == rings.size();
        // Each level turns half a side further than the one below, 30 degrees for six sides, so
        // that corners sit above the middle of sides.
        const Quat twist = AngleAxis(float(level) * 180.f / float(sides), Axis::Up);
        for (Vec3& point : rings[level]) {
            // The points of a pole must stay together: this skin has no caps, and scattering them
            // would leave a hole.
            point = size * (isPole ? point * 0.9f : twist * point + random.InsideUnitSphere() * rough * 0.5f);
        }
    }
    return Loft(rings, Skin::Triangles);
}

Polygons Ground(Vec2 size, float cell, float rough, RandomGenerator& random) {
    // The cell size is only a wish: 10 units at 1.5 make 7 cells of about 1.43. The clamp bounds
    // the number of faces.
    const glm::ivec2 cells = glm::clamp(glm::round(size / cell), 1.f, 256.f);
    const Vec2 step = size / Vec2(cells);
    std::vector<Vec3> grid;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            // The rim stays straight and level, so that patches fit together.
            const float inside = x > 0 && z > 0 && x < cells.x && z < cells.y ? 1.f : 0.f;
            // A shift of at most a third of a cell keeps neighbouring points from passing each
            // other.
            const Vec2 flat = (Vec2(x, z) + random.InsideUnitCircle() * 0.33f * inside) * step - size / 2.f;
            grid.emplace_back(flat.x, random.Range(-rough, rough) * inside, flat.y);
        }
    }
    const auto at = [&](int x, int z) {
        const int index = z * (cells.x + 1) + x;
        return grid[std::size_t(index)];
    };
    Polygons faces;
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            Polygon quad{at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)};
            // Turning the quad by one corner splits it along its other diagonal, which breaks up
            // the regular pattern; the winding stays the same.
            std::ranges::rotate(quad, quad.begin() + random.Range(0, 2));
            faces.push_back({quad[0], quad[1], quad[2]});
            faces.push_back({quad[0], quad[2], quad[3]});
        }
    }
    return faces;
}

Polygons Patch(const std::vector<Vec2>& points) {
    const auto flat = [](Vec2 point) { return Vec3(point.x, 0.f, point.y); };
    Polygons faces;
    // Putting the plane's y on z mirrors the direction, so the corners are reversed to face up.
    for (const auto& [a, b, c] : Outline(points).Triangles()) faces.push_back({flat(c), flat(b), flat(a)});
    return faces;
}

// The points must not be empty, because the walk round the rim begins at the last one to include
// the closing edge.
Polygons Extrusion(const std::vector<Vec2>& points, float depth) {
    const Outline outline(points);
    const auto front = [&](Vec2 point) { return Vec3(point, depth / 2); };
    const auto back = [&](Vec2 point) { return Vec3(point, -depth / 2); };
    Polygons faces;
    for (const auto& [a, b, c] : outline.Triangles()) {
        faces.push_back({front(a), front(b), front(c)});
        faces.push_back({back(c), back(b), back(a)});
    }
    Vec2 previous = outline.Points().back();
    for (const Vec2& point : outline.Points()) {
        // Repeated points, or a depth of 0, leave fewer than three distinct corners, and AddFace
        // drops the side.
        AddFace(faces, {front(previous), back(previous), back(point), front(point)});
        previous = point;
    }
    return faces;
}

}  // namespace

// The first key found in the order below wins. Taper and lean act only on shapes that go through
// solid.
std::vector<Polygon> MakeShape(const ModelPart& part, RandomGenerator& random) {
    const int sides = part.sides > 0 ? part.sides : (part.rock ? 6 : part.ring ? 24 : 10);
    // Steps for a quarter circle, in keeping with the sides: 10 sides give 3 steps of 30 degrees.
    const int quarter = std::max((sides + 2) / 4, 1);
    const auto solid = [&](Rings rings) { return Loft(Tapered(std::move(rings), part.taper, part.lean)); };

    if (part.box) return solid(Box(*part.box, part.bevel));
    if (part.sphere) return solid(Revolve(Arc({}, 0.5f, -90.f, 90.f, 2 * quarter), sides, *part.sphere));
    // A half ball of diameter 1 is only 0.5 high, hence the 2. Unlike the sphere, a dome stands on
    // its origin.
    if (part.dome) return solid(Revolve(Arc({}, 0.5f, 0.f, 90.f, quarter), sides, *part.dome * Vec3(1.f, 2.f, 1.f)));
    if (part.cylinder) return solid(Revolve(CylinderProfile(*part.cylinder, part.bevel), sides));
    if (part.cone) return solid(Revolve({{part.cone->x, -part.cone->y / 2}, {0.f, part.cone->y / 2}}, sides));
    if (part.capsule) {
        const float radius = part.capsule->x / 2;
        // Size (1, 3) gives radius 0.5 and arc centres at -1 and 1. A height below the width
        // leaves a ball of that width.
        const float straight = std::max(part.capsule->y / 2 - radius, 0.f);
        auto profile = Arc({0.f, -straight}, radius, -90.f, 0.f, quarter);
        AddArc(profile, {0.f, straight}, radius, 0.f, 90.f, quarter);
        return solid(Revolve(profile, sides));
    }
    if (part.torus) {
        const Vec2 size = *part.torus;
        // The first size is the outer diameter and the second the tube's: (2, 0.5) reaches from
        // diameter 1 to 2. The arc ends where it began, so no caps are needed.
        return Loft(Revolve(Arc({size.x - size.y, 0.f}, size.y / 2, 0.f, 360.f, 6), sides), Skin::Open);
    }
    if (part.ring) {
        const float outer = part.ring->x;
        const float inner = part.ring->y;
        const float top = part.depth / 2;
        return Loft(Revolve({{outer, -top}, {outer, top}, {inner, top}, {inner, -top}, {outer, -top}}, sides),
                    Skin::Open);
    }
    if (part.rock) return Rock(*part.rock, sides, part.rough.value_or(0.25f), random);
    if (part.ground) return Ground(*part.ground, part.cell, part.rough.value_or(0.f), random);
    if (!part.patch.empty()) return Patch(part.patch);
    if (!part.lathe.empty()) return solid(Revolve(part.lathe, sides));
    if (!part.extrude.empty()) return Extrusion(part.extrude, part.depth);
    return {};
}

std::vector<Polygon> MakeShadowShape(const ModelPart& part) {
    constexpr float FineBevel = 0.08f;
    if (!part.box || part.bevel <= 0.f || part.bevel > FineBevel) return {};
    // Taking one bevel off the size puts each edge on the middle of the bevel it replaces: size 1
    // with bevel 0.06 has its edges at 0.47. Half the size is kept for thin boxes.
    return Loft(Tapered(Box(glm::max(*part.box - part.bevel, *part.box / 2.f), 0.f), part.taper, part.lean));
}

Vec3 AreaVector(const Polygon& polygon) {
    Vec3 sum(0.f);
    // Adds up a fan of triangles from the first corner; fewer than three corners give zero.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        sum += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return sum;
}

}  // namespace Engine
