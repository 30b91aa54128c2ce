#pragma once

#include "engine/ui/painting/Sprite.h"
#include "engine/ui/widgets/Graphic.h"

namespace Engine {

class Texture;

/// Shows a sprite, or else a texture, as large as fits the widget without changing its shape.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

private:
    void Paint(Painter& painter) const override;

    Ref<Sprite> _sprite;
    std::shared_ptr<Texture> _texture;
};

}  // namespace Engine
