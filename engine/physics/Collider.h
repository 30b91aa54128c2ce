#pragma once

#include "engine/physics/Volume.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class RigidBody;
struct ColliderProxy;

/// The space that an object takes up; it follows the object's place and scale.
///
/// A solid collider stops characters, loose rigid bodies and rays. A trigger stops nothing: the objects of both sides
/// hear at the next physics step when it begins or ends to overlap any other collider. Two colliders meet, in either
/// way, only when the layer of each is in the other's `collidesWith`. One that is disabled or destroyed reports no
/// exit.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    bool HasTag(std::string_view tag) const { return Object().HasTag(tag); }
    bool IsTrigger() const { return _isTrigger; }
    /// In the object's own space, like every size of a collider.
    Vec3 Center() const { return _center; }
    bool CanMeet(const Collider& other) const {
        return _collidesWith.Contains(other.Object().GetLayer()) && other._collidesWith.Contains(Object().GetLayer());
    }

    virtual Volume WorldVolume() const = 0;

protected:
    void ShapeChanged();

private:
    friend class RigidBody;

    void OnEnable() final;
    void OnDisable() final;

    Vec3 _center{0.f};
    bool _isTrigger = false;
    LayerMask _collidesWith = LayerMask::All();
    ColliderProxy* _proxy = nullptr;
    Ref<RigidBody> _body;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);
    Volume WorldVolume() const override;

private:
    Vec3 _size{1.f};
};

/// Under an uneven scale it stays a sphere, of the largest of the three.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Volume WorldVolume() const override;

private:
    float _radius = 0.5f;
};

/// Stands along the object's y axis. Its height includes both caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    float Height() const { return _height; }
    Volume WorldVolume() const final;

private:
    float _radius = 0.5f;
    float _height = 2.f;
};

}  // namespace Engine
