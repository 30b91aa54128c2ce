/*
 * Paints the sprite if there is one, else the texture fitted to the widget, else nothing.
 */
#include "engine/ui/widgets/Image.h"

#include "engine/ui/painting/Painter.h"

namespace Engine {

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>().Field("sprite", &Image::_sprite);
}

void Image::Paint(Painter& painter) const {
    if (_sprite) {
        _sprite->Draw(painter, painter.Bounds(), GetColor());
    } else if (_texture) {
        const auto whole = AtlasImage::Whole(*_texture);
        // Local coordinates have their origin at the widget's centre, so this centres the texture.
        painter.Picture(whole, Box::Around(Vec2(0.f), Fitted(whole.size, painter.Space().size)), GetColor(),
                        GetColor());
    }
}

}  // namespace Engine
