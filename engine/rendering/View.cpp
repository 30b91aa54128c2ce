/*
 * Derives a viewer's axes, position and six bounding planes from its matrices, and tests boxes
 * against those planes. A point is inside a plane when its dot product with it is not negative.
 * Sees adds a box's reach to that of its middle, Contains subtracts it, and SeesShadowOf also
 * stretches the box along its shadow. OfSun fits a box-shaped view around what another view shows
 * between two heights.
 */
#include "engine/rendering/View.h"

#include "engine/rendering/models/Mesh.h"

namespace Engine {
namespace {

// Shadows are kept for what stands between these heights, and cast from this far towards the sun.
constexpr float LowestReceiver = -1.5f;
constexpr float HighestReceiver = 5.f;
constexpr float CasterReach = 30.f;

/// How far a box reaches from its middle across a plane.
float Reach(Vec4 plane, const glm::mat3& halfEdges) {
    // The product holds the plane's normal dotted with each half edge. For the normal (0.6, 0.8,
    // 0) and half edges of 2, 1 and 1 along the axes, the reach is 1.2 + 0.8 + 0 = 2.
    const Vec3 reach = glm::abs(Vec3(plane) * halfEdges);
    return reach.x + reach.y + reach.z;
}

/// A box that reaches from its middle by its half edges, and from there by the sweep either way, may be inside.
bool IsInside(const std::array<Vec4, 6>& planes, Vec3 center, const glm::mat3& halfEdges, Vec3 halfSweep) {
    // Planes are tested one at a time, so a box just outside a corner of the volume can still
    // pass.
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        const float sweep = std::abs(glm::dot(Vec3(plane), halfSweep));
        return glm::dot(plane, Vec4(center, 1.f)) + Reach(plane, halfEdges) + sweep >= 0.f;
    });
}

}  // namespace

View::View(const Mat4& view, const Mat4& projection) : viewProjection(projection * view) {
    const Mat4 pose = glm::inverse(view);
    right = pose[0];
    up = pose[1];
    forward = pose[2];
    eye = pose[3];
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has -w <= x <= w in clip space, so w + x and w - x are both at least 0;
        // y and z work alike.
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

View View::OfSun(const View& seen, Vec3 towardsSun, float distance, int mapSize) {
    const Quat toSunSpace = glm::inverse(LookRotation(-towardsSun, Axis::Forward));
    const Mat4 unproject = glm::inverse(seen.viewProjection);
    Extent extent;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec4 far = unproject * Vec4(corner, 1.f, 1.f);
        const Vec3 ray = glm::normalize(Vec3(far) / far.w - seen.eye);
        for (const float height : {LowestReceiver, HighestReceiver}) {
            const float drop = seen.eye.y - height;
            // The way along the ray down to the height, at most `distance`. From 10 above, a ray
            // with y = -0.5 gets there after 20, while a level one stops at the limit. An eye
            // below the height counts itself.
            const float reach = drop <= 0.f ? 0.f : drop / std::max(-ray.y, drop / distance);
            extent.Include(toSunSpace * (seen.eye + ray * reach));
        }
    }
    // Rounding, 17.3 to 19 for example, keeps the size and so the texel steady while the extent
    // varies a little, and leaves room for the shift below.
    const Vec2 size = glm::ceil(Vec2(extent.Size()) / 2.f) * 2.f + 1.f;
    const Vec2 texel = size / float(mapSize);
    const Vec2 min = glm::floor((Vec2(extent.Center()) - size / 2.f) / texel) * texel;
    const Vec2 max = min + size;
    return {glm::mat4_cast(toSunSpace),
            glm::ortho(min.x, max.x, min.y, max.y, extent.min.z - CasterReach, extent.max.z + CasterReach)};
}

bool View::Sees(Vec3 center, const glm::mat3& halfEdges) const {
    return IsInside(planes, center, halfEdges, Vec3(0.f));
}

bool View::Contains(Vec3 center, const glm::mat3& halfEdges) const {
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1.f)) - Reach(plane, halfEdges) >= 0.f; });
}

bool View::SeesShadowOf(Vec3 center, const glm::mat3& halfEdges, Vec3 towardsSun) const {
    // Row 1 holds the y parts of the half edges, whose absolute sum is the box's height above its
    // middle.
    const float top = center.y + glm::dot(glm::abs(glm::transpose(halfEdges)[1]), Vec3(1.f));
    // The lower bound keeps the shadow of a very low sun finite. A top at 2.5 is 4 above the
    // lowest receiver, so with towardsSun.y = 0.5 the shadow is 8 long.
    const float fall = std::max(top - LowestReceiver, 0.f) / std::max(towardsSun.y, 1e-3f);
    const Vec3 halfSweep = towardsSun * (-fall / 2.f);
    // From half way down the shadow, half its length either way covers it all.
    return IsInside(planes, center + halfSweep, halfEdges, halfSweep);
}

}  // namespace Engine
