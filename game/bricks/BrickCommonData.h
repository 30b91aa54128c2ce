#pragma once

#include "engine/rendering/Material.h"
#include "foundation/audio/AudioEventChannel.h"
#include "game/Game.h"

namespace Tarnwick {

class Brick;

/// What all bricks have in common, loose or in a wall.
struct BrickCommonData final : DataAsset {
    static void Describe(TypeBuilder<BrickCommonData>& type);

    Template<Brick> brickPrefab;
    float height = 0.25f;
    /// From one brick of a carried stack to the next.
    float offsetHeight = 0.25f;
    /// The Euler angles that a carried or delivered brick is turned to.
    Vec3 offsetAnglesPickUp{0.f};
    Vec3 vfxPrefabOffset{0.f};
    float moveAnimationTime = 0.25f;

    Ref<AudioEventChannel> audioChannel;
    Ref<AudioConfig> audioConfig;
    Ref<AudioInfo> pickupSound;
    Ref<AudioInfo> dropSound;

    Ref<Material> lightMaterial;
    Ref<Material> defaultMaterial;
    Template<> poofVfxPrefab;
};

}  // namespace Tarnwick
