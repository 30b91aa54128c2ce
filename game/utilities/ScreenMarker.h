#pragma once

#include "game/Game.h"

namespace Tarnwick {

class UIAnchorImage;

/// Puts a marker on the HUD that follows the object, with every marker inside it. None without a template or without
/// a HUD.
Ref<SceneObject> CreateScreenMarker(const Template<UIAnchorImage>& prefab, SceneObject& followed);
/// Hides it at once, since what it follows goes first.
void DestroyScreenMarker(const Ref<SceneObject>& marker);

}  // namespace Tarnwick
