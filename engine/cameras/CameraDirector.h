#pragma once

#include "engine/cameras/VirtualCamera.h"

namespace Engine {

/// Moves the `Camera` of its object to the live virtual camera, blending when another one takes over. It runs ahead
/// of the other late-frame callbacks, which so see the camera where it will be drawn from.
class CameraDirector final : public Component {
public:
    static void Describe(TypeBuilder<CameraDirector>& type);

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0.f;
    };

    void OnLateUpdate() override;

    float _blendTime = 1.f;
    Ref<VirtualCamera> _live;
    std::optional<Shot> _shown;
    Shot _blendStart;
    float _blendLeft = 0.f;
};

}  // namespace Engine
