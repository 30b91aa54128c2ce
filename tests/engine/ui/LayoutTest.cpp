/*
 * Lays out small templates and compares the boxes of widgets with pixel positions worked out by
 * hand. It covers anchors at several screen sizes, grids, scrolling lists and canvases in the
 * world. Boxes are in screen pixels with y upwards, while templates give canvas units, so the
 * canvas scale enters into each expected value.
 */
#include "engine/cameras/Camera.h"
#include "engine/input/Input.h"
#include "tests/engine/ui/UiTest.h"

namespace Engine {
namespace {

using LayoutTest = UiTest;

MATCHER_P2(Covers, min, max, "") {
    *result_listener << fmt::format("which is ({}, {}) to ({}, {})", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return glm::distance(arg.min, min) < 0.01f && glm::distance(arg.max, max) < 0.01f;
}

TEST_F(LayoutTest, WidgetsKeepToTheirAnchorsOnNarrowAndWideScreens) {
    Show(R"(
        Template Ui:
          Canvas: {}
          children:
            Corner: {Widget: {anchor: topRight, offset: [-20, -20], size: [100, 40]}}
            Strip: {Widget: {anchor: bottom, size: [-40, 80]}}
            Turned: {rotation: [0, 0, 90], scale: 2, Widget: {pivot: left, size: [100, 20]}}
    )");
    Screen::SetSize(405, 900);
    // The canvas scale is the smaller of width / 540 and height / 960, here 0.75. The offset of 20
    // thus becomes 15 pixels, and the size 75 by 30.
    EXPECT_THAT(Named("Corner").ScreenBox(), Covers(Vec2(315, 855), Vec2(390, 885)));
    // A size below zero is taken off the parent's: 405 less 40 * 0.75 is 375 wide.
    EXPECT_THAT(Named("Strip").ScreenBox(), Covers(Vec2(15, 0), Vec2(390, 60)));
    Screen::SetSize(1440, 1920);
    EXPECT_THAT(Named("Corner").ScreenBox(), Covers(Vec2(1200, 1800), Vec2(1400, 1880)));
    EXPECT_THAT(Named("Strip").ScreenBox(), Covers(Vec2(40, 0), Vec2(1400, 160)));
    // Canvas scale and own scale make 4, so 100 by 20 becomes 400 by 80. Turned about its left
    // end, it rises from the middle of the screen.
    EXPECT_THAT(Named("Turned").ScreenBox(), Covers(Vec2(680, 960), Vec2(760, 1360)));

    Named("Corner").SetScreenPosition({300.f, 200.f});
    EXPECT_THAT(Named("Corner").ScreenPosition(), IsNear(Vec2(300.f, 200.f), 0.01f));
}

TEST_F(LayoutTest, AGridGivesCellsToItsActiveChildren) {
    Show(R"(
        Template Ui:
          Canvas: {}
          GridLayout: {columns: 2, cell: [0, 100], spacing: 20, align: top}
          children: {A: {Widget: {}}, B: {Widget: {}}, C: {Widget: {size: -20}}}
    )");
    // A cell width of 0 shares out what the spacing leaves: (540 - 20) / 2 is 260, so the second
    // column starts at 280. C's size of -20 leaves 10 free on each side of its cell.
    EXPECT_THAT(Named("B").ScreenBox(), Covers(Vec2(280, 860), Vec2(540, 960)));
    EXPECT_THAT(Named("C").ScreenBox(), Covers(Vec2(10, 750), Vec2(250, 830)));
    Named("A").Object().SetActive(false);
    EXPECT_THAT(Named("C").ScreenBox(), Covers(Vec2(290, 870), Vec2(530, 950)));
}

TEST_F(LayoutTest, AListThatOverflowsIsDrawnSmallerSoThatItsNextRowPeeksInAndOneThatFitsIsNot) {
    Show(R"(
        Template Ui:
          Canvas: {}
          children:
            List:
              Widget: {anchor: top, size: [200, 250]}
              GridLayout: {cell: [0, 100], spacing: [0, 20], align: top}
              ScrollView: {peek: 0.5}
              children: {A: {Widget: {}}, B: {Widget: {}}, C: {active: false, Widget: {}}}
    )");
    EXPECT_THAT(Named("B").ScreenBox(), Covers(Vec2(170, 740), Vec2(370, 840)));

    // Two rows and a gap took 220 of the list's 250. The third makes it 340, so now the rows have
    // to shrink.
    Named("C").Object().SetActive(true);
    const Box list = Named("List").ScreenBox();
    const Box first = Named("A").ScreenBox();
    const Box last = Named("C").ScreenBox();
    EXPECT_THAT(first, Covers(Vec2(170, list.max.y - first.Size().y), Vec2(370, list.max.y)));
    EXPECT_LT(first.Size().y, 100.f);
    EXPECT_NEAR(last.max.y - list.min.y, 0.5f * last.Size().y, 0.01f) << "half of the last row shows";

    // Scrolled to its end, the last row sits on the bottom edge, under the finger's full drag.
    Input::Press(list.Center());
    // Half a row is hidden, less than 50, so a drag of 200 goes well past the end and must be held
    // there.
    Input::Move(list.Center() + Vec2(0.f, 200.f));
    Input::Lift();
    EXPECT_NEAR(Named("C").ScreenBox().min.y, list.min.y, 0.01f);
}

TEST_F(LayoutTest, AWorldCanvasStandsWhereTheCameraSeesItAndNowhereBehindIt) {
    const Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Show("Template Ui: {position: [1, 1, 10], WorldCanvas: {}, children: {Bar: {Widget: {size: 40}, Button: {}}}}");
    EXPECT_THAT(Named("Bar").ScreenPosition(), IsNear(Vec2(camera.WorldToScreenPoint(root->Position())), 1.f));
    EXPECT_FALSE(Named<Button>("Bar").CanBeTouched());
    root->SetPosition({0.f, 0.f, -10.f});
    EXPECT_FALSE(Widget::SpaceOf(Named("Bar").Object()));
}

}  // namespace
}  // namespace Engine
