/*
 * Draws real frames offscreen and checks the colour of single pixels. The fixture opens graphics
 * that do not draw by themselves, and Draw asks for a screenshot, runs a frame and keeps the
 * result in picture, where At and AtPixel look colours up. So a test changes the scene, calls Draw
 * and only then checks; a second look after a change needs another Draw. Overlay tests paint
 * through a module that runs in the draw phase, and the last tests cover icons and extreme values.
 */
#include "engine/cameras/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ModelIcon.h"
#include "engine/rendering/Overlay.h"
#include "engine/rendering/Quality.h"
#include "engine/rendering/TrailRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Yard.h"

namespace Engine {
namespace {

struct OverlayPainter final : Module {
    void Run(Phase phase) override {
        // The phase also comes round in frames that are not drawn, and those must not paint.
        if (phase == Phase::Draw && Graphics::IsDrawingFrame()) paint(Overlay::Current());
    }

    // Must be set before the next drawn frame, as calling an empty std::function throws.
    std::function<void(Overlay&)> paint;
};

MATCHER_P3(IsRgb, red, green, blue, "") {
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    // Measures the distance over the three channels together and leaves alpha out. The 0.03 allows
    // one channel to be off by about 7 of 255 steps, enough for rounding but not for a wrong
    // colour.
    return glm::distance(Rgb(arg), Vec3(red, green, blue)) < 0.03f;
}

/// Looks straight down on a white floor. The light is half sun and half sky, and a floating block shades (0, 0, 3).
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        AddContent(YardScene);
        AddContent(R"(
            Material Glass: {color: "#ff000080", unlit: true}
            ParticleEffect Dot: {burst: 1, size: 2, colors: ["#00ff00"]}
            Template Dot: {position: [-3, 1, 0], ParticleSystem: {effect: Dot}}
            Template Comet: {position: [3, 1, -3], TrailRenderer: {time: 1, width: 1, color: "#ff00ff"}}
        )");
        // With drawsEveryFrame off, RunFrames advances the game without a picture, which some
        // tests below rely on.
        Graphics::Open({.mode = GraphicsMode::Offscreen, .size = {120, 160}, .drawsEveryFrame = false});
        runtime->Start("Yard");
    }

    // The request has to come before the frame that is to fill it. The shot goes through PNG and
    // back, so picture is a texture of the test's own that stays the same until the next Draw.
    void Draw() {
        Graphics::RequestScreenshot(
            [this](const Texture& shot) { picture = Texture::Decode(shot.EncodePng()).texture; });
        RunFrames();
    }
    // Screen y and picture rows run in opposite directions: in a height of 160, y = 10 is row 149.
    // Needs a Draw first, as picture is null until then.
    Color AtPixel(Vec2 screen) const { return picture->PixelAt(int(screen.x), picture->Height() - 1 - int(screen.y)); }
    // Uses the camera as it is now, so it must not have moved since the last Draw.
    Color At(Vec3 world) const { return AtPixel(Camera::Main()->WorldToScreenPoint(world)); }

    std::shared_ptr<Texture> picture;
};

TEST_F(DrawingTest, ThePictureShowsLitModelsAndFromMediumQualityUpTheirShadows) {
    for (int level = 0; level < Quality::LevelCount(); ++level) {
        SCOPED_TRACE(level);
        Quality::SetLevel(level);
        // Tries another antialiasing mode at each level, so the colours must hold under several of
        // them.
        Camera::Main()->SetAntialiasing(AntialiasingMode(level));
        Draw();
        EXPECT_THAT(At({0, 3, 0}), IsRgb(1, 1, 0));
        EXPECT_THAT(At({0, 0, -3}), IsRgb(1, 1, 1));
        EXPECT_THAT(At({0, 0, 8}), IsRgb(0, 0, 1));
        // The lowest level draws no shadows. At the others the shaded spot loses the sun's half of
        // the light and keeps the sky's.
        const float shaded = level == 0 ? 1.f : 0.5f;
        EXPECT_THAT(At({0, 0, 3}), IsRgb(shaded, shaded, shaded));
    }
}

TEST_F(DrawingTest, ABlockOutOfSightStillShadowsTheFloorInSight) {
    // High above the floor, towards the sun, and out of the camera's sight.
    SceneObject& block = *Scene::FindByName("Block");
    // The light goes one unit along z for each unit it drops, so from 15 up and 15 back the shadow
    // falls on the origin.
    block.SetPosition({0, 15, -15});
    const Vec2 seen = Camera::Main()->WorldToScreenPoint(block.Position());
    // A point in sight has y from 0 to 160. If the block could be seen, the test would prove
    // nothing, so it stops here.
    ASSERT_LT(seen.y, -20.f);
    Draw();
    EXPECT_THAT(At({0, 0, 0}), IsRgb(0.5, 0.5, 0.5));
    EXPECT_THAT(At({0, 0, -3}), IsRgb(1, 1, 1));
}

TEST_F(DrawingTest, ARendererTakesAColourAMaterialAndMayBeHidden) {
    auto& block = Scene::FindByName("Block")->Get<MeshRenderer>();
    block.SetColor(Color::FromHex(0x00ffff));
    Draw();
    // The colour is multiplied with the model's own: cyan (0, 1, 1) times yellow (1, 1, 0) leaves
    // green.
    EXPECT_THAT(At({0, 3, 0}), IsRgb(0, 1, 0));

    // Takes the cyan off again; otherwise it would also tint the red glass below.
    block.SetColor({});
    block.SetMaterial(Content::Load<Material>("Glass"));
    Draw();
    // Red at half alpha over the white floor: 0.5 * (1, 0, 0) + 0.5 * (1, 1, 1).
    EXPECT_THAT(At({0, 3, 0}), IsRgb(1, 0.5, 0.5));

    block.SetEnabled(false);
    Draw();
    EXPECT_THAT(At({0, 3, 0}), IsRgb(1, 1, 1));
}

TEST_F(DrawingTest, ParticlesAndTrailsAreSeenAfterFramesThatWereNotDrawn) {
    Template<>("Dot").Instantiate();
    auto& comet = Template<TrailRenderer>("Comet").Instantiate();
    for (int step = 1; step <= 6; ++step) {
        RunFrames();
        // Takes effect in the frame after it, together with the new position. The places z = 0 and
        // z = 1, set in steps 3 and 4, are therefore passed without a trail, which leaves one
        // piece from -3 to -1 and one from 2 to 3.
        comet.SetEmitting(step != 3 && step != 4);
        comet.Object().SetPosition({3, 1, float(step) - 3});
    }
    Draw();
    EXPECT_THAT(At({-3, 1, 0}), IsRgb(0, 1, 0));
    EXPECT_THAT(At({3, 1, -2}), IsRgb(1, 0, 1));
    // In the gap: the two pieces must not be joined across it.
    EXPECT_THAT(At({3, 1, 0.5f}), IsRgb(1, 1, 1));
    EXPECT_THAT(At({3, 1, 2.5f}), IsRgb(1, 0, 1));

    // Longer than the trail's time of 1, so both its pieces have faded when the next picture is
    // taken.
    RunFor(1.1);
    Draw();
    EXPECT_THAT(At({-3, 1, 0}), IsRgb(1, 1, 1));
    EXPECT_THAT(At({3, 1, -2}), IsRgb(1, 1, 1));
}

TEST_F(DrawingTest, TheOverlayIsClippedAndFollowsChangesToItsTextures) {
    Texture mask(1, 2, PixelFormat::Alpha);
    const std::uint8_t opaque[] = {255};
    // Fills the first of the two rows; the other stays transparent and lets the black show
    // through.
    mask.Write(0, 0, 1, 1, opaque);
    int paintings = 0;
    ModuleOf<OverlayPainter>().paint = [&](Overlay& overlay) {
        ++paintings;
        overlay.AddRectangle(nullptr, {0, 0}, Screen::Size(), Color::FromHex(0x000000));
        // Holds for what is added after it, so the black covers the whole screen and the red stops
        // at x = 60.
        overlay.SetClip(OverlayClip{{0, 0}, {60, 160}});
        overlay.AddRectangle(&mask, {0, 0}, Screen::Size(), Color::FromHex(0xff0000));
    };
    Draw();
    // The rows have their middles 40 from either end of the screen. Points 10 from the ends lie
    // outside those, where filtering does not mix the two rows.
    EXPECT_THAT(AtPixel({30, 150}), IsRgb(1, 0, 0));
    EXPECT_THAT(AtPixel({90, 150}), IsRgb(0, 0, 0));
    EXPECT_THAT(AtPixel({30, 10}), IsRgb(0, 0, 0));

    mask.Write(0, 1, 1, 1, opaque);
    // Frames without a picture lie between the write and the next Draw. The change must survive
    // them, and they must not call paint, which the count of 2 confirms.
    RunFrames(3);
    Draw();
    EXPECT_THAT(AtPixel({30, 10}), IsRgb(1, 0, 0));
    EXPECT_EQ(paintings, 2);
}

TEST_F(DrawingTest, PlainColoursAColouredPictureAndAWhiteOneShareADrawCallUntilAThirdPictureComes) {
    Texture green(1, 1);
    Texture blue(1, 1);
    Texture mask(1, 1, PixelFormat::Alpha);
    green.Write(std::array<std::uint8_t, 4>{0, 255, 0, 255});
    blue.Write(std::array<std::uint8_t, 4>{0, 0, 255, 255});
    mask.Write(std::array<std::uint8_t, 1>{255});
    std::vector<Overlay::Batch> batches;
    // Later rectangles lie over earlier ones, so sharing a draw call must not change their order:
    // the small magenta and dark green ones come after the large ones that they cover.
    ModuleOf<OverlayPainter>().paint = [&](Overlay& overlay) {
        overlay.AddRectangle(nullptr, {0, 0}, {40, 160}, Color::FromHex(0xffff00));
        overlay.AddRectangle(&green, {40, 0}, {80, 80});
        overlay.AddRectangle(&mask, {80, 0}, {120, 160}, Color::FromHex(0xff0000));
        overlay.AddRectangle(nullptr, {0, 0}, {20, 20}, Color::FromHex(0xff00ff));
        overlay.AddRectangle(&green, {40, 0}, {60, 20}, Color::FromHex(0x808080));
        // The place for a coloured picture is already taken by green, so this one has to start a
        // second batch.
        overlay.AddRectangle(&blue, {40, 80}, {80, 160});
        // Copied here because the overlay is at hand only while it is painted.
        batches = overlay.Batches();
    };
    Draw();
    ASSERT_EQ(batches.size(), 2);
    // Five rectangles of two triangles each: 5 * 6 = 30 indices.
    EXPECT_EQ(batches[0].indexCount, 30);
    EXPECT_EQ(batches[1].pictures[Overlay::Colored].Get(), &blue);
    EXPECT_EQ(batches[1].pictures[Overlay::White].Get(), nullptr);
    EXPECT_THAT(AtPixel({30, 100}), IsRgb(1, 1, 0));
    EXPECT_THAT(AtPixel({10, 10}), IsRgb(1, 0, 1));
    EXPECT_THAT(AtPixel({70, 40}), IsRgb(0, 1, 0));
    // The grey 0x80 halves the green of the picture, as a rectangle's colour is multiplied with
    // it.
    EXPECT_THAT(AtPixel({50, 10}), IsRgb(0, 0.5f, 0));
    EXPECT_THAT(AtPixel({100, 100}), IsRgb(1, 0, 0));
    EXPECT_THAT(AtPixel({60, 120}), IsRgb(0, 0, 1));
}

TEST_F(DrawingTest, ATextureThatIsOnlyDrawnShowsWhatIsWrittenAfterItsPixelsHaveGone) {
    // Four slots of two pixels each, sampled where two of a slot meet, so that filtering mixes in no neighbour.
    Texture strip(8, 1);
    strip.SetOnlyDrawn(true);
    // Gives the bytes for count slots of one colour: two pixels a slot, four bytes a pixel.
    const auto slots = [](int count, glm::u8vec4 colour) {
        std::vector<std::uint8_t> bytes;
        for (int pixel = 0; pixel < count * 2; ++pixel) bytes.insert(bytes.end(), &colour.r, &colour.r + 4);
        return bytes;
    };
    ModuleOf<OverlayPainter>().paint = [&](Overlay& overlay) {
        overlay.AddRectangle(nullptr, {0, 0}, Screen::Size(), Color::FromHex(0x000000));
        overlay.AddRectangle(&strip, {0, 0}, Screen::Size());
    };
    const auto slotColours = [&] {
        Draw();
        std::array<Color, 4> colours;
        // The 8 pixels are stretched over 120, 15 for each, so a slot is 30 wide and its two
        // pixels meet at 15, 45, 75 and 105.
        for (int slot = 0; slot < 4; ++slot) colours[std::size_t(slot)] = AtPixel({15.f + float(slot) * 30.f, 80.f});
        return colours;
    };
    const auto red = IsRgb(1, 0, 0);
    const auto green = IsRgb(0, 1, 0);
    const auto blue = IsRgb(0, 0, 1);
    const auto black = IsRgb(0, 0, 0);

    strip.Write(slots(4, {255, 0, 0, 255}));
    EXPECT_THAT(slotColours(), testing::ElementsAre(red, red, red, red));
    // Drawing hands the pixels over and lets go of them, after which reading them back is an
    // error.
    EXPECT_FALSE(strip.HasPixels());
    EXPECT_THROW(strip.PixelAt(0, 0), std::logic_error);
    EXPECT_THROW(strip.EncodePng(), std::logic_error);

    // Later writes go on in order, over those before them.
    strip.Write(2, 0, 4, 1, slots(2, {0, 255, 0, 255}));
    // Overlaps the write before it in pixels 4 and 5, the third slot. That slot must be blue;
    // green there would mean that the order was lost.
    strip.Write(4, 0, 4, 1, slots(2, {0, 0, 255, 255}));
    EXPECT_THAT(slotColours(), testing::ElementsAre(red, green, blue, blue));
    EXPECT_FALSE(strip.HasPixels());

    // A reset drops what waits, and the texture starts transparent.
    strip.Write(0, 0, 2, 1, slots(1, {255, 255, 255, 255}));
    strip.Reset(8, 1);
    strip.Write(6, 0, 2, 1, slots(1, {0, 255, 0, 255}));
    // Can be read again, because since the reset nothing has been drawn that would drop the
    // pixels.
    EXPECT_EQ(strip.PixelAt(7, 0), Color(0.f, 1.f, 0.f, 1.f));
    EXPECT_THAT(slotColours(), testing::ElementsAre(black, black, black, green));
    EXPECT_FALSE(strip.HasPixels());
}

TEST_F(DrawingTest, EveryOneOfManyTrianglesIsDrawn) {
    // A raised ground that reaches past every edge of sight, with some 27,000 triangles in sight, which the renderer
    // hands on in several batches, those that cross the edge last: any that is left out shows the floor beneath.
    AddContent(R"(
        Model Tiles: {parts: [{ground: [24, 24], cell: 0.12, color: "#ff0000", at: [0, 3, 0]}]}
        Template Tiles: {MeshRenderer: {model: Tiles}}
    )");
    // The yellow block has a strong green channel and would be counted as holes.
    Scene::FindByName("Block")->SetActive(false);
    Template<>("Tiles").Instantiate();
    Screen::SetSize(480, 640);
    for (int level = 0; level < Quality::LevelCount(); ++level) {
        SCOPED_TRACE(level);
        Quality::SetLevel(level);
        Draw();
        int holes = 0;
        for (int y = 0; y < picture->Height(); ++y) {
            for (int x = 0; x < picture->Width(); ++x) {
                const Color pixel = picture->PixelAt(x, y);
                // The ground is pure red and the floor beneath it white, so green or blue above
                // one half means that the floor shows.
                holes += pixel.g > 0.5f || pixel.b > 0.5f;
            }
        }
        // One check on the sum, as one for each of the 307,200 pixels could bury the output in
        // failures.
        EXPECT_EQ(holes, 0);
    }
}

TEST_F(DrawingTest, AnIconShowsItsModelOnATransparentGround) {
    const auto icon = RenderIcon(Content::Load<Model>("Block"), {.size = 32});
    const Color middle = icon->PixelAt(16, 16);
    EXPECT_EQ(middle.a, 1.f);
    // Compares two channels and not an exact colour, so the test does not depend on how brightly
    // the icon is lit.
    EXPECT_GT(middle.g, middle.b + 0.5f);
    EXPECT_EQ(icon->PixelAt(16, 1).a, 0.f);
}

TEST_F(DrawingTest, ATinyScreenAnObjectScaledToNothingAndALevelOutOfRangeDoNoHarm) {
    Screen::SetSize(0, 0);
    // A scale of 0 gives a matrix that has no inverse, and drawing has to cope with it.
    Scene::FindByName("Block")->SetLocalScale(0.f);
    Quality::SetLevel(-1);
    // Levels outside the range are brought to its nearer end, -1 to the lowest and 99 to the
    // highest.
    EXPECT_EQ(Quality::Current().name, "Low");
    Quality::SetLevel(99);
    EXPECT_EQ(Quality::Current().name, "High");
    Draw();
    // Four bytes are a single RGBA pixel: a screen of no size is drawn as 1 by 1.
    EXPECT_EQ(picture->Pixels().size(), 4u);
}

}  // namespace
}  // namespace Engine
