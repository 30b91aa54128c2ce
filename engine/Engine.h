#pragma once

// What nearly every component needs. The world's and the screen's folders are included one header at a time.
#include "engine/content/Binding.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Template.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
