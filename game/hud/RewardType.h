#pragma once

namespace Tarnwick {

/// What a replayed match starts with. Every kind but `None` is paid for by watching a video.
enum class RewardType { None, WatchAd, Bricks10, Invincibility };

}  // namespace Tarnwick
