/*
 * Checks what the interface paints, in two ways. PaintingTest opens an offscreen picture, draws
 * real frames and samples a screenshot at a few points. The tests on plain UiTest look at the
 * pixels of icons and atlas pages themselves. The atlas takes a key and a function that makes the
 * picture, and hands back a texture with the place on it; Get has the picture made at once,
 * GetLater on another thread. Flat, distinct colours tell which picture ended up where.
 */
#include <set>

#include "engine/rendering/Color32.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Overlay.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/painting/Icon.h"
#include "engine/ui/widgets/Graphic.h"
#include "tests/engine/ui/UiTest.h"

namespace Engine {
namespace {

// Calls the test's function just before a frame is drawn. The function has to be set before the
// next drawn frame, since calling an empty one throws.
struct OverlayPainter final : Module {
    void Run(Phase phase) override {
        if (phase == Phase::BeforeDraw && Graphics::IsDrawingFrame()) paint(Overlay::Current());
    }

    std::function<void(Overlay&)> paint;
};

// Returns a maker and not a picture, so the atlas decides when and on which thread it runs. Size
// and colour are captured by value because that may be after the caller's own have gone.
std::function<Pixels()> Filled(glm::ivec2 size, glm::u8vec4 colour) {
    return [size, colour] {
        Pixels pixels(size);
        std::ranges::fill(pixels.rgba, colour);
        return pixels;
    };
}

class PaintingTest : public UiTest {
protected:
    PaintingTest() { Graphics::Open({.mode = GraphicsMode::Offscreen, .size = {270, 480}}); }

    /// The colours at points given in canvas units from the centre, each channel rounded to 0, 5 or 9.
    std::vector<std::string> ColorsAt(const std::vector<Vec2>& points) {
        std::vector<std::string> colors;
        // The callback runs during RunFrames below. It writes to locals by reference, so it must
        // have run before this method returns.
        Graphics::RequestScreenshot([&](const Texture& shot) {
            const auto digit = [](float channel) { return channel < 0.25f ? 0 : channel < 0.75f ? 5 : 9; };
            for (const Vec2& point : points) {
                // The picture is half the canvas's size, so two units make one pixel, and (135,
                // 240) is its centre. Canvas y goes up and picture y down, hence the minus.
                const Color color = shot.PixelAt(135 + int(point.x / 2.f), 240 - int(point.y / 2.f));
                colors.push_back(fmt::format("{}{}{}", digit(color.r), digit(color.g), digit(color.b)));
            }
        });
        RunFrames();
        return colors;
    }
};

TEST_F(PaintingTest, APanelHasRoundCornersAnOutlineAFillAmountAndFades) {
    Show(R"(
        PanelStyle Framed: {radius: 60, outline: 10, outlineColor: "#00ff00"}
        Template Ui:
          Canvas: {}
          children:
            Back: {Panel: {color: "#000000"}}
            Box: {Panel: {style: Framed, color: "#ff0000", size: 200}, CanvasGroup: {}}
    )");
    // The panel reaches from -100 to 100, so -96 lies in its outline of 10. The last point is 54
    // in x and in y from the centre of the rounding at (-40, 40). That is about 76 away, beyond
    // the radius of 60, so the background shows.
    const std::vector<Vec2> points{{-50, 0}, {50, 0}, {-96, 0}, {-94, 94}};
    EXPECT_THAT(ColorsAt(points), testing::ElementsAre("900", "900", "090", "000"));
    Named<Graphic>("Box").SetFillAmount(0.5f);
    Named<CanvasGroup>("Box").SetAlpha(0.5f);
    // The left half is kept, and half of full red over black is the middle digit. The right half
    // is no longer drawn.
    EXPECT_THAT(ColorsAt({{-50, 0}, {50, 0}}), testing::ElementsAre("500", "000"));
}

TEST_F(PaintingTest, IconsAndOutlinedTextAreDrawnUprightInTheirColours) {
    Show(R"(
        TextStyle Outlined: {outline: 0.1, outlineColor: "#00ff00"}
        Icon Target:
          outline: 8
          outlineColor: "#00ff00"
          shapes:
            - {circle: [50, 50, 40], fill: "#ff0000"}
            - {box: [0, 0, 100, 50], fill: "#0000ff", inside: true}
            - {circle: [50, 50, 10], cut: true}
        Template Ui:
          Canvas: {}
          children:
            Back: {Panel: {color: "#000000"}}
            Picture: {Image: {sprite: Target, size: 200, offset: [0, 300]}}
            Letter: {Label: {text: I, style: Outlined, fontSize: 200, color: "#ff0000"}}
    )");
    // An icon unit is two canvas units here, so the circle reaches 80 from (0, 300) and its
    // outline 96. The points are the box in the upper half, the circle below it, the hole, the
    // outline 88 from the centre, and a corner. That corner lies within the box but outside the
    // circle, so it stays black because of inside.
    EXPECT_THAT(ColorsAt({{0, 360}, {0, 240}, {0, 300}, {0, 212}, {-90, 390}}),
                testing::ElementsAre("009", "900", "000", "090", "000"));
    EXPECT_THAT(ColorsAt({{0, 0}, {-24, 0}, {-60, 0}}), testing::ElementsAre("900", "090", "000"));
}

TEST_F(PaintingTest, APageLetsItsPixelsGoOnceDrawnAndShowsWhatIsPlacedOnItLater) {
    auto& atlas = ModuleOf<Atlas>();
    const std::array<glm::u8vec4, 3> colours{{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}};
    int shown = 1;
    std::set<const Texture*> pages;
    ModuleOf<OverlayPainter>().paint = [&](Overlay& overlay) {
        for (int index = 0; index < shown; ++index) {
            const Atlas::Key key{nullptr, index};
            const auto make = Filled({3, 3}, colours[std::size_t(index)]);
            const AtlasImage& image = index < 2 ? atlas.Get(key, make) : atlas.GetLater(key, {3, 3}, make);
            // Three strips of 90 pixels fill the width of 270, and the sampled points fall in
            // their middles.
            const float left = float(index) * 90.f;
            overlay.AddRectangle(image.texture, {left, 0.f}, {left + 90.f, 480.f}, {}, image.uvTopLeft,
                                 image.uvBottomRight);
            pages.insert(image.texture);
        }
    };
    const std::vector<Vec2> strips{{-180, 0}, {0, 0}, {180, 0}};
    EXPECT_THAT(ColorsAt(strips), testing::ElementsAre("900", "000", "000"));
    ASSERT_EQ(pages.size(), 1u);
    // The page has dropped its pixels, yet the pictures that follow must join it without the first
    // being lost.
    EXPECT_FALSE((*pages.begin())->HasPixels());

    // The second is written on the page at once, and the third on another thread and put in place before the draw.
    shown = 3;
    EXPECT_THAT(ColorsAt(strips), testing::ElementsAre("900", "090", "009"));
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_FALSE((*pages.begin())->HasPixels());
}

TEST_F(UiTest, ALargeIconIsPaintedInBandsWithoutSeams) {
    AddContent(R"(Icon Backdrop: {shapes: [{box: [0, 0, 100, 100], fill: "#0000ff", shade: 1}]})");
    const Pixels pixels = Content::Load<Icon>("Backdrop").Rasterize(4.f);
    ASSERT_EQ(pixels.size, glm::ivec2(400));
    std::vector<int> blueOfRows;
    for (int y = 0; y < pixels.size.y; ++y) {
        const auto row = std::span(pixels.rgba).subspan(y * pixels.size.x, pixels.size.x);
        // The shade changes from top to bottom, so within a row the pixels must be equal.
        ASSERT_TRUE(std::ranges::all_of(row, [&](glm::u8vec4 pixel) { return pixel == row[0]; })) << "row " << y;
        ASSERT_EQ(row[0].a, 255) << "row " << y;
        blueOfRows.push_back(row[0].b);
    }
    // The shade darkens it downwards, so that a row out of place shows.
    EXPECT_TRUE(std::ranges::is_sorted(blueOfRows, std::greater()));
    EXPECT_LT(blueOfRows.back() + 50, blueOfRows.front());
}

TEST_F(UiTest, PicturesMadeOnOtherThreadsArePlacedByTheEndOfTheFrameAndAFaultyOneSparesTheRest) {
    auto& atlas = ModuleOf<Atlas>();
    const AtlasImage red = atlas.GetLater({nullptr, 1}, {3, 2}, Filled({3, 2}, {255, 0, 0, 255}));
    // The maker returns 3 by 2 where 5 by 5 was promised. This place and that of the maker that
    // throws stay transparent, with one error logged for each.
    const AtlasImage wrongSize = atlas.GetLater({nullptr, 2}, {5, 5}, Filled({3, 2}, {0, 255, 0, 255}));
    const AtlasImage failing = atlas.GetLater({nullptr, 3}, {3, 2}, []() -> Pixels { throw std::runtime_error("no"); });
    const AtlasImage blue = atlas.GetLater({nullptr, 4}, {3, 2}, Filled({3, 2}, {0, 0, 255, 255}));
    bool isMadeAgain = false;
    // The key is already taken, so this maker must not be called.
    atlas.GetLater({nullptr, 1}, {3, 2}, [&] {
        isMadeAgain = true;
        return Pixels({3, 2});
    });
    RunFrames();

    const auto colourAt = [](const AtlasImage& image, glm::ivec2 pixel) {
        // The place on the page is given as a fraction of its size; rounding gets back the whole
        // pixel in spite of float error.
        const glm::ivec2 corner = glm::round(image.uvTopLeft * Vec2(image.texture->Width(), image.texture->Height()));
        return image.texture->PixelAt(corner.x + pixel.x, corner.y + pixel.y);
    };
    EXPECT_EQ(colourAt(red, {2, 1}), Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(colourAt(blue, {0, 0}), Color(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(colourAt(wrongSize, {0, 0}).a, 0.f);
    EXPECT_EQ(colourAt(failing, {0, 0}).a, 0.f);
    EXPECT_FALSE(isMadeAgain);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(UiTest, PicturesOfManySizesShareFewPagesAndNoneCoversAnother) {
    // The icons of the screens of one match, in the order in which they were first drawn.
    const std::vector<glm::ivec2> sizes = {
        {200, 200}, {210, 100}, {150, 71},  {760, 190}, {300, 170}, {64, 64}, {132, 132}, {44, 44},   {26, 26},
        {42, 42},   {84, 84},   {84, 84},   {66, 52},   {56, 56},   {36, 36}, {86, 86},   {36, 36},   {36, 36},
        {86, 86},   {86, 86},   {86, 86},   {270, 270}, {56, 56},   {38, 38}, {46, 46},   {54, 54},   {46, 46},
        {46, 46},   {46, 46},   {32, 32},   {54, 54},   {50, 50},   {32, 32}, {58, 58},   {460, 115}, {160, 160},
        {108, 108}, {56, 56},   {108, 108}, {48, 48},   {48, 48}};
    // With 41 pictures the largest product is 200, so the values fit a byte and no two pictures
    // have the same colour.
    const auto colourOf = [](int index) { return glm::u8vec4(index * 5, 255 - index * 5, index % 2 * 255, 255); };
    auto& atlas = ModuleOf<Atlas>();
    std::vector<AtlasImage> images;
    images.reserve(sizes.size());
    for (int index = 0; index < std::ssize(sizes); ++index) {
        images.push_back(atlas.Get({nullptr, index}, [&] {
            Pixels pixels(sizes[std::size_t(index)]);
            std::ranges::fill(pixels.rgba, colourOf(index));
            return pixels;
        }));
    }

    std::set<const Texture*> pages;
    for (int index = 0; index < std::ssize(images); ++index) {
        const AtlasImage& image = images[std::size_t(index)];
        const Texture& page = *image.texture;
        pages.insert(&page);
        const glm::ivec2 corner = glm::round(image.uvTopLeft * Vec2(page.Width(), page.Height()));
        ASSERT_EQ(image.size, sizes[std::size_t(index)]);
        // At least one pixel stays free between a picture and the edges of its page.
        ASSERT_TRUE(corner.x >= 1 && corner.y >= 1 && corner.x + image.size.x < page.Width() &&
                    corner.y + image.size.y < page.Height())
            << index;
        // A later picture laid over part of this one would show at one of its corners or in its middle.
        for (const glm::ivec2& pixel : {glm::ivec2(0), image.size - 1, glm::ivec2(image.size.x - 1, 0),
                                        glm::ivec2(0, image.size.y - 1), image.size / 2}) {
            const Color32 colour(page.PixelAt(corner.x + pixel.x, corner.y + pixel.y));
            EXPECT_EQ(glm::u8vec4(colour.r, colour.g, colour.b, colour.a), colourOf(index)) << index;
        }
    }
    EXPECT_LE(pages.size(), 3u);
}

TEST_F(UiTest, APageThatNoFrameHasDrawnFromForAWhileGoesWithItsPictures) {
    auto& atlas = ModuleOf<Atlas>();
    std::map<int, int> madeOf;
    // The large one fills a page, rim and all.
    const auto ask = [&](int index) {
        atlas.Get({nullptr, index}, [&] {
            ++madeOf[index];
            return Filled(index == 0 ? glm::ivec2(1022, 254) : glm::ivec2(8), {255, 0, 0, 255})();
        });
    };
    // The large picture leaves no room on its page, so the small one has to be on another. Both
    // are asked for at first, and then the small one alone for 200 frames. The large one is
    // therefore made a second time at the end, while the small one has kept its page.
    for (int frame = 0; frame < 10; ++frame) {
        ask(0);
        ask(1);
        RunFrames();
    }
    for (int frame = 0; frame < 200; ++frame) {
        ask(1);
        RunFrames();
    }
    ask(0);
    ask(1);
    EXPECT_THAT(madeOf, testing::ElementsAre(testing::Pair(0, 2), testing::Pair(1, 1)));
}

TEST_F(UiTest, FaultyShapesAndAnchorsAreRefusedWithTheirLine) {
    AddContent(R"(
        Icon TooFewNumbers: {shapes: [{circle: [50, 50]}]}
        Icon UnknownKey: {shapes: [{circle: [50, 50, 9], colour: "#ffffff"}]}
        Template Astray: {Widget: {anchor: middle}}
    )");
    // CheckAll collects the faults and does not stop at the first: a circle of two numbers, an
    // unknown key and an unknown anchor.
    const auto faults = Content::CheckAll();
    EXPECT_EQ(faults.size(), 3u);
    EXPECT_THAT(faults, testing::Each(testing::HasSubstr("test.yaml:")));
}

}  // namespace
}  // namespace Engine
