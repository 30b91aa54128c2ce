#pragma once

#include <optional>
#include <variant>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Physics.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// A volume as Bullet sees it. It allocates nothing, so one can be made for a single question.
class BulletShape {
public:
    explicit BulletShape(const Volume& volume);

    btConvexShape* Get() {
        return std::visit([](btConvexShape& shape) { return &shape; }, _shape);
    }
    const btTransform& Pose() const { return _pose; }

private:
    std::variant<btSphereShape, btCapsuleShape, btBoxShape> _shape;
    btTransform _pose;
};

struct Separation {
    float distance;  ///< Negative by the depth of an overlap.
    Vec3 normal;     ///< The way the first volume must go to get clear of the second.
};

Separation SeparationOf(const Volume& first, const Volume& second);

/// Leaves the hit's collider empty. A ray that starts inside the volume misses it.
std::optional<RaycastHit> CastRay(const Volume& volume, Vec3 from, Vec3 to);

}  // namespace Engine
