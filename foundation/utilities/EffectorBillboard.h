#pragma once

#include "engine/cameras/Camera.h"
#include "foundation/Foundation.h"

namespace HarnodLib {

/// Keeps its object facing the main camera.
class EffectorBillboard : public Component {
public:
    /// After the cameras have moved.
    static void Describe(TypeBuilder<EffectorBillboard>& type) { type.CallbackOrder(1000); }

private:
    void OnLateUpdate() override {
        if (const Camera* camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
    }
};

}  // namespace HarnodLib
