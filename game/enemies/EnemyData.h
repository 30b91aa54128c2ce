/*
 * Holds the settings that enemies read while they live, split into those of one kind and those
 * shared by all kinds. Each EnemyData points to an EnemyCommonData, which in turn points to the
 * coin data, so the worth of a coin is set in one place. The accessors only read: health that
 * changes is kept by EnemyBehaviour.
 */
#pragma once

#include "engine/rendering/Curve.h"
#include "foundation/audio/AudioEventChannel.h"
#include "game/enemies/Coin.h"

namespace Tarnwick {

/// What all enemies have in common: their coins.
struct EnemyCommonData final : DataAsset {
    static void Describe(TypeBuilder<EnemyCommonData>& type);

    // Needs coinCommon to be set; there is no fallback value.
    int CoinValue() const { return coinCommon->coinValue; }

    Template<Coin> coinPrefab;
    // Leads to the pool that dropped coins are taken from.
    Ref<PoolChannel> coinChannel;
    Ref<CoinCommonData> coinCommon;
};

/// The strength, pace and sounds of one kind of enemy.
class EnemyData final : public DataAsset {
public:
    static void Describe(TypeBuilder<EnemyData>& type);

    /// Its weight in the spawn budget.
    int Cost() const { return _cost; }
    int Hp() const { return _hp; }
    float Speed() const { return _speed; }
    int AttackDamage() const { return _attackDamage; }
    float FallSpeed() const { return _fallSpeed; }
    float AttackRange() const { return _attackRange; }
    // For comparison with a squared distance, which spares a square root: a range of 2 gives 4.
    float AttackRangeSqr() const { return _attackRange * _attackRange; }
    /// The reach of a blast.
    float AttackRadius() const { return _attackRadius; }
    // In seconds. It covers the whole rise, including the part in which the graphics already stand
    // at rest.
    float RiseTime() const { return _riseTime; }
    bool DoDeafultRiseAnimation() const { return _doDeafultRiseAnimation; }
    float DefaultRiseAnimationHeight() const { return _defaultRiseAnimationHeight; }
    // May be left unset, in which case the rise shows no effect.
    const Template<>& RiseVfxPrefab() const { return _riseVfxPrefab; }
    const Ref<AudioEventChannel>& SfxChannel() const { return _sfxChannel; }
    const Ref<HarnodLib::AudioConfig>& AudioConfig() const { return _audioConfig; }
    const Ref<AudioInfo>& DeathSfx() const { return _deathSfx; }
    const std::vector<Ref<AudioInfo>>& Sfxs() const { return _sfxs; }
    const EnemyCommonData& Common() const { return *_common; }
    bool ChangeColorOnHealth() const { return _changeColorOnHealth; }
    // Evaluated at the share of health left, from 1 at full health down to 0, and only when
    // ChangeColorOnHealth is true.
    const Gradient& HealthGradient() const { return _healthGradient; }

private:
    int _cost = 1;
    int _hp = 1;
    float _speed = 1.f;
    int _attackDamage = 0;
    float _fallSpeed = 5.f;
    float _attackRange = 2.f;
    float _attackRadius = 2.f;
    float _riseTime = 2.f;
    bool _doDeafultRiseAnimation = true;
    float _defaultRiseAnimationHeight = 0.5f;
    Template<> _riseVfxPrefab;
    Ref<AudioEventChannel> _sfxChannel;
    Ref<HarnodLib::AudioConfig> _audioConfig;
    Ref<AudioInfo> _deathSfx;
    // The first entry is the attack sound.
    std::vector<Ref<AudioInfo>> _sfxs;
    Ref<EnemyCommonData> _common;
    bool _changeColorOnHealth = false;
    Gradient _healthGradient;
};

}  // namespace Tarnwick
