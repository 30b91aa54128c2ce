#include "game/utilities/ScreenMarker.h"

#include "game/hud/UIHudHandler.h"
#include "game/hud/widgets/UIAnchorImage.h"

namespace Tarnwick {

Ref<SceneObject> CreateScreenMarker(const Template<UIAnchorImage>& prefab, SceneObject& followed) {
    const auto hud = UIHudHandler::Instance();
    if (!prefab || !hud) return nullptr;
    UIAnchorImage& marker = prefab.Instantiate(*hud->Markers());
    // A marker may hold others, such as a pointer of its own for when it stands at the edge.
    for (UIAnchorImage* each : marker.Object().FindAllInChildren<UIAnchorImage>(true)) each->Init(followed);
    return marker.Object();
}

void DestroyScreenMarker(const Ref<SceneObject>& marker) {
    if (!marker) return;
    marker->SetActive(false);
    marker->Destroy();
}

}  // namespace Tarnwick
