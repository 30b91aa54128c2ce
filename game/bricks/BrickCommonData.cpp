/*
 * Binds the shared brick settings to the field names of their data asset.
 */
#include "game/bricks/BrickCommonData.h"

#include "game/bricks/Brick.h"

namespace Tarnwick {

void BrickCommonData::Describe(TypeBuilder<BrickCommonData>& type) {
    using Self = BrickCommonData;
    // `Required` marks the prefabs and the audio references, which the brick and wall code uses
    // without a test for null. The numbers and vectors are not marked, since the struct gives them
    // defaults, and neither are the two materials.
    type.Field("brickPrefab", &Self::brickPrefab, Required{})
        .Field("height", &Self::height)
        .Field("offsetHeight", &Self::offsetHeight)
        .Field("offsetAnglesPickUp", &Self::offsetAnglesPickUp)
        .Field("vfxPrefabOffset", &Self::vfxPrefabOffset)
        .Field("moveAnimationTime", &Self::moveAnimationTime)
        .Field("audioChannel", &Self::audioChannel, Required{})
        .Field("audioConfig", &Self::audioConfig, Required{})
        .Field("pickupSound", &Self::pickupSound, Required{})
        .Field("dropSound", &Self::dropSound, Required{})
        .Field("lightMaterial", &Self::lightMaterial)
        .Field("defaultMaterial", &Self::defaultMaterial)
        .Field("poofVfxPrefab", &Self::poofVfxPrefab, Required{});
}

}  // namespace Tarnwick
