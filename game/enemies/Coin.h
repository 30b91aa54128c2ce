#pragma once

#include "foundation/audio/AudioEventChannel.h"
#include "game/utilities/PrefabPool.h"

namespace Tarnwick {

struct CoinCommonData final : DataAsset {
    static void Describe(TypeBuilder<CoinCommonData>& type);

    std::uint16_t coinValue = 1;
    float rotateSpeed = 1.f;
    Ref<AudioInfo> coinGetAudio;
};

/// Flies from a dead enemy into the HUD's counter, where it is credited to the wallet and goes back to its pool.
class Coin final : public RegenerableBehaviour {
public:
    static void Describe(TypeBuilder<Coin>& type);

private:
    void OnGenerate() override;
    void OnDispose() override;
    void Arrive();

    Ref<SceneObject> _model;
    Ref<CoinCommonData> _data;
    Tween _flight;
};

}  // namespace Tarnwick
