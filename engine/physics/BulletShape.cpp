/*
 * Measures the gap between two volumes and casts rays at one, using Bullet's collision routines
 * directly, without a physics world. Both turn volumes into short-lived `BulletShape` objects that
 * pair a shape with its pose, and convert the answers back to the engine's types.
 */
#include "engine/physics/BulletShape.h"

#include <limits>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace Engine {
namespace {

// An object that is scaled to nothing would give Bullet a shape that it divides by.
constexpr float SmallestHalfSize = 0.001f;

}  // namespace

// Starts out as a sphere, which the body replaces for a box or a capsule.
BulletShape::BulletShape(const Volume& volume)
    : _shape(std::in_place_type<btSphereShape>, volume.radius),
      _pose(btQuaternion(volume.rotation.x, volume.rotation.y, volume.rotation.z, volume.rotation.w),
            ToBullet(volume.center)) {
    if (volume.IsBox()) {
        _shape.emplace<btBoxShape>(ToBullet(glm::max(volume.halfCore, SmallestHalfSize)));
    } else if (!volume.IsSphere()) {
        // Bullet's height runs between the centers of the caps: a radius of 0.5 and a half core of
        // 0.5 give a height of 1 and a capsule 2 tall.
        _shape.emplace<btCapsuleShape>(volume.radius, 2.f * volume.halfCore.y);
    }
}

Separation SeparationOf(const Volume& first, const Volume& second) {
    // Single precision is too coarse for a character against a floor many times its size, so a box is cut down to
    // the part that the other volume can reach.
    Volume near = second;
    if (second.IsBox()) {
        // In the box's own axes its sides lie at plus and minus `halfCore`, so a clamp finds the
        // nearest point.
        const Vec3 local = glm::conjugate(second.rotation) * (first.center - second.center);
        const Vec3 closest = glm::clamp(local, -second.halfCore, second.halfCore);
        // Twice the farthest that the first volume extends from its center. A capsule with radius
        // 0.5 and half core 0.5 gets 2, so a wide floor is cut to a piece at most 4 across.
        const float reach = 2.f * (glm::length(first.halfCore) + first.radius);
        // Limited to the real box, so the cut never adds surface.
        const Vec3 low = glm::max(-second.halfCore, closest - reach);
        const Vec3 high = glm::min(second.halfCore, closest + reach);
        near = Volume::Box(second.center + second.rotation * (low + high) * 0.5f, (high - low) * 0.5f, second.rotation);
    }

    BulletShape a(first);
    BulletShape b(near);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(a.Get(), b.Get(), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.Pose();
    input.m_transformB = b.Pose();
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // Infinitely far, so a search for the deepest overlap passes it over.
    if (!result.m_hasResult) return {std::numeric_limits<float>::infinity(), Axis::Up};
    return {result.m_distance, FromBullet(result.m_normalOnBInWorld)};
}

std::optional<RaycastHit> CastRay(const Volume& volume, Vec3 from, Vec3 to) {
    // A start right on the surface counts as inside.
    if (volume.DistanceTo(from) <= 0.f) return std::nullopt;

    BulletShape shape(volume);
    btCollisionObject object;
    object.setCollisionShape(shape.Get());
    object.setWorldTransform(shape.Pose());
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), ToBullet(from)),
                                    btTransform(btQuaternion::getIdentity(), ToBullet(to)), &object, shape.Get(),
                                    shape.Pose(), result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction runs from 0 to 1 along the ray: 0.25 of a ray 10 long is a distance of 2.5.
    return RaycastHit{nullptr, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                      result.m_closestHitFraction * glm::distance(from, to)};
}

}  // namespace Engine
