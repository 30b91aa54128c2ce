#include "game/utilities/ScreenMarker.h"

#include "game/hud/UIHudHandler.h"
#include "game/hud/widgets/UIAnchorImage.h"

namespace Tarnwick {

Ref<SceneObject> CreateScreenMarker(const Template<UIAnchorImage>& prefab, SceneObject& followed) {
    const auto hud = UIHudHandler::Instance();
    if (!prefab || !hud) return nullptr;
    UIAnchorImage& marker = prefab.Instantiate(*hud->Markers());
    marker.Init(followed);
    return marker.Object();
}

void DestroyScreenMarker(const Ref<SceneObject>& marker) {
    if (!marker) return;
    marker->SetActive(false);
    marker->Destroy();
}

}  // namespace Tarnwick
