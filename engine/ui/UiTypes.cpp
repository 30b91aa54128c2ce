/*
 * Hands the input, layout, widget and style types to Types::Register in four calls, grouped
 * roughly by subject. The lists name each type outright, so a new one must be added here, with its
 * header included above.
 */
#include "engine/ui/UiTypes.h"

#include "engine/input/PlayerInput.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/painting/Icon.h"
#include "engine/ui/painting/ModelSprite.h"
#include "engine/ui/touch/EventDispatcher.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/UiParticles.h"

namespace Engine {

void RegisterUiTypes() {
    Types::Register<InputActions, PlayerInput, EventDispatcher, StandardInputModule>();
    Types::Register<Widget, Canvas, WorldCanvas, CanvasGroup, GridLayout, ScrollView>();
    Types::Register<Panel, Label, Image, Button, Slider, UiParticles>();
    Types::Register<PanelStyle, TextStyle, Icon, ModelSprite>();
}

}  // namespace Engine
