/*
 * Makes the studio library's types known to the engine's type registry in a single call, in groups
 * for event channels, audio, pooling and effects, settings, and ads with analytics.
 */
#include "foundation/FoundationTypes.h"

#include "foundation/ads/AdsManager.h"
#include "foundation/ads/KarvoInitializer.h"
#include "foundation/ads/RemoteConfigManager.h"
#include "foundation/analytics/AnalyticsInitializer.h"
#include "foundation/analytics/EventsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioShooter.h"
#include "foundation/audio/MusicPlayer.h"
#include "foundation/core/EventChannels.h"
#include "foundation/pooling/PrefabPool.h"
#include "foundation/settings/QualityAdjustment.h"
#include "foundation/settings/UiSettings.h"
#include "foundation/utilities/EffectorBillboard.h"
#include "foundation/utilities/ParticleSystemExtensions.h"

namespace HarnodLib {

// The types are template arguments, so a new component or data asset has to be added to one of
// these lists by hand, with its header included above; nothing here discovers it. The grouping
// only helps the reader, since each call registers its own list.
void RegisterFoundationTypes() {
    Types::Register<VoidEventChannel, BoolEventChannel, IntEventChannel, StringEventChannel>();
    Types::Register<AudioInfo, AudioConfig, AudioEventChannel, ChangeVolumesEventChannel, AudioEmitter, AudioManager,
                    MusicPlayer, AudioShooter>();
    Types::Register<PoolChannel, PrefabPool, AutoDestroyPSObject, EffectorBillboard>();
    Types::Register<SettingsData, ExtraQualitySettingsData, QualityAdjustment, UpdateCameraRendering, UiSettings,
                    UiToggle>();
    Types::Register<AdsManager, RemoteConfigManager, KarvoInitializer, EventsManager, AnalyticsInitializer>();
}

}  // namespace HarnodLib
