#pragma once

#include "engine/Engine.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace Desktop {

/// A made-up product for a placeholder ad to praise.
struct AdCreative {
    static void Describe(Engine::TypeBuilder<AdCreative>& type);

    std::string name;
    std::string slogan;
    Engine::Ref<Engine::Sprite> picture;
    Engine::Color color;
};

struct AdCreativesData final : Engine::DataAsset {
    static void Describe(Engine::TypeBuilder<AdCreativesData>& type);

    std::vector<AdCreative> creatives;
};

/// The face of a placeholder ad, banner or full-screen.
class AdView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AdView>& type);

    /// Any number will do: the creatives go round.
    void ShowCreative(int number);

    Engine::Event<> Clicked;

private:
    void OnUpdate() override;
    void Click() { Clicked.Raise(); }

    Engine::Ref<AdCreativesData> _data;
    Engine::Ref<Engine::Label> _name;
    Engine::Ref<Engine::Label> _slogan;
    Engine::Ref<Engine::Image> _picture;
    Engine::Ref<Engine::Graphic> _background;
    /// How far the picture rocks to each side, in degrees.
    float _sway = 0.f;
};

}  // namespace Desktop
