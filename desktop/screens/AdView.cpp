/*
 * Shows one placeholder creative at a time and rocks its picture. ShowCreative copies a creative's
 * texts, sprite and color into the bound widgets, OnUpdate turns the picture, and a click is
 * passed on through Clicked.
 */
#include "desktop/screens/AdView.h"

namespace Desktop {

using namespace Engine;

void AdCreative::Describe(TypeBuilder<AdCreative>& type) {
    type.Field("name", &AdCreative::name)
        .Field("slogan", &AdCreative::slogan)
        .Field("picture", &AdCreative::picture, Required{})
        .Field("color", &AdCreative::color);
}

void AdCreativesData::Describe(TypeBuilder<AdCreativesData>& type) {
    // ShowCreative takes a remainder by the number of creatives, so an empty list must be refused
    // here.
    type.Field("creatives", &AdCreativesData::creatives)
        .Check([](const AdCreativesData& data) { return !data.creatives.empty(); }, "needs at least one creative");
}

void AdView::Describe(TypeBuilder<AdView>& type) {
    type.Field("data", &AdView::_data, Required{})
        .Field("name", &AdView::_name, Required{})
        .Field("slogan", &AdView::_slogan, Required{})
        .Field("picture", &AdView::_picture, Required{})
        .Field("background", &AdView::_background, Required{})
        .Field("sway", &AdView::_sway)
        .Method("Click", &AdView::Click);
}

void AdView::ShowCreative(int number) {
    // With three creatives, number 4 shows the one at index 1.
    const AdCreative& creative = _data->creatives[static_cast<std::size_t>(number) % _data->creatives.size()];
    _name->SetText(creative.name);
    _slogan->SetText(creative.slogan);
    _picture->SetSprite(creative.picture);
    _background->SetColor(creative.color);
}

void AdView::OnUpdate() {
    // A full swing takes two real seconds, whatever the time scale: +_sway at 0.5 s, -_sway at 1.5
    // s.
    _picture->Object().SetLocalEulerAngles({0.f, 0.f, _sway * static_cast<float>(std::sin(Time::RealNow() * Pi))});
}

}  // namespace Desktop
