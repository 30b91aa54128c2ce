/*
 * Registers the game's component and data types with the `Types` registry, in groups by theme such
 * as effects, player, weapons, buildings, turrets and enemies. Each type is listed by hand, so a
 * new one is not picked up until it is added to a call here. Several types, such as `WeaponData`,
 * `Brick` and `Coin`, have no include of their own name and come in through other headers.
 * Removing an include that seems to serve one type may therefore take others away.
 */
#include "game/ActorTypes.h"

#include "game/buildings/BuildableWall.h"
#include "game/buildings/BuildingBridge.h"
#include "game/buildings/WallLayout.h"
#include "game/effects/AutoDestroyWithPSObject.h"
#include "game/effects/CameraFacer.h"
#include "game/effects/HeroSightFader.h"
#include "game/effects/PopUpEffector.h"
#include "game/effects/UIColorSwapperEffector.h"
#include "game/enemies/KamikazeBehavior.h"
#include "game/enemies/ZombieBehavior.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerCameraFraming.h"
#include "game/prisoners/Prisoner.h"
#include "game/props/GroundBomb.h"
#include "game/props/KillPlane.h"
#include "game/props/Powerups.h"
#include "game/props/VendingMachine.h"
#include "game/turrets/ArcherTurret.h"
#include "game/turrets/BallistaTurret.h"
#include "game/turrets/CorridorSpawnPointDefiner.h"
#include "game/utilities/DebugComponents.h"
#include "game/utilities/EventSystemEnabler.h"
#include "game/utilities/LastStart.h"
#include "game/utilities/PrefabPool.h"
#include "game/utilities/ZoneRing.h"

namespace Tarnwick {

// Takes no argument, tests no condition and returns nothing, so each call registers the same full
// list.
void RegisterActorTypes() {
    Types::Register<HeroSightFader>();
    Types::Register<BounceEffector, IdleMovementEffector, PopUpEffector, UIColorSwapperEffector, CameraFacer,
                    AutoDestroyWithPSObject, RegenerablePSObject>();
    Types::Register<PlayerInteractionZone, ZoneRing, LastStart, EventSystemEnabler, CustomUpdateCaller,
                    AutoCustomUpdateCaller, PrefabPool>();
    // The debugging types are registered without a build switch, like the rest.
    Types::Register<DebugButtonsContainer, DebugCheatCodes, DebugAdsManagerAdder, ChildrenVisualizer, DrawBoxCollider,
                    PlayerDebugTeleporter>();
    Types::Register<PlayerController, PlayerMovement, PlayerAnimation, PlayerModelRefs, CharacterAnimatorProxy,
                    PlayerCameraFraming>();
    // Data types stand in the same call as the components of their theme, here `WeaponData` beside
    // `WeaponController`; the enemies, turrets and prisoners below follow the same pattern.
    Types::Register<WeaponData, WeaponController, WeaponEffectController, WeaponTriggerArea>();
    Types::Register<BrickCommonData, Brick, CharacterPickupArea>();
    Types::Register<BuildableWall, WallLayout, WallBrick, BuildingBridge, DefendedTower>();
    Types::Register<ArcherTurretData, ArcherData, TurretTierReferences, ArcherTurret, BallistaTurret, Archer,
                    ArcherAnimatorProxy, Arrow, CorridorSpawnPointDefiner>();
    Types::Register<EnemyData, EnemyCommonData, EnemyBehaviour, EnemyAnimationProxy, EnemyMarkerController,
                    ZombieBehavior, KamikazeBehavior, CoinCommonData, Coin>();
    Types::Register<PrisonerData, Prisoner>();
    Types::Register<HealPowerup, ShieldPowerup, SpeedupPowerup, SpecialWeapon, DrinkBottle, VendingMachine, GroundBomb,
                    KillPlane>();
}

}  // namespace Tarnwick
