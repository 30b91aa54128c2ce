#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Smooths an object that moves on the physics step. From the late-frame callbacks through drawing, the object stands
/// between its last two steps; the rest of the frame sees where it really is. A move outside a step is a jump.
class Interpolated final : public Component {
public:
    // For the runtime.
    static void BeforeStep();
    static void AfterStep();
    static void BeginPresenting();
    static void EndPresenting();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnEnable() override;
    void OnDisable() override;
    Pose CurrentPose() const;
    void StopPresenting();

    Pose _previous;
    Pose _stepped;
    Pose _shown;
    bool _positionIsShown = false;
    bool _rotationIsShown = false;
};

}  // namespace Engine
