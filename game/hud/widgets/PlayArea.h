#pragma once

#include "engine/ui/layout/WidgetSpace.h"
#include "game/Game.h"

namespace Tarnwick {

/// The part of the screen where the match is seen: all of it but the bar along its top and the banner's strip along
/// its bottom, which are measured in the units of the canvas that it stands on. Markers, signs and the camera keep
/// play inside it. Without one, the whole screen is play.
class PlayArea final : public Component {
public:
    static void Describe(TypeBuilder<PlayArea>& type);

    /// In pixels, for the screen as it is now.
    static Box OnScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
    Box Rectangle() const;

    float _top = 0.f;
    float _bottom = 0.f;
};

}  // namespace Tarnwick
