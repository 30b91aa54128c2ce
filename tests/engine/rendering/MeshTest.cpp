#include <gmock/gmock.h>

#include "engine/rendering/Color32.h"
#include "engine/rendering/models/Mesh.h"

namespace Engine {
namespace {

TEST(CornerColorTest, KeepsEachByteOfAPaletteAndShadesBrightenedPastWhite) {
    for (int byte = 0; byte < 256; ++byte) {
        // A palette's colour that is drawn in plain white light comes out with the bytes that it was given.
        const float shade = float(byte) / 255.f;
        const Vec3 kept = CornerColor(Vec3(shade, 1.f - shade, shade)).Rgb();
        const Color32 drawn(Color{kept.r, kept.g, kept.b});
        ASSERT_EQ(drawn.r, byte);
        ASSERT_EQ(drawn.g, 255 - byte);
        ASSERT_EQ(drawn.b, byte);

        const Vec3 brightened = Vec3(shade * 1.07f);
        const Vec3 error = glm::abs(CornerColor(brightened).Rgb() - brightened);
        ASSERT_TRUE(glm::all(glm::lessThanEqual(error, Vec3(0.5f / 1024.f, 0.5f / 1024.f, 0.5f / 512.f)))) << byte;
    }
    EXPECT_EQ(CornerColor(Vec3(-1.f, 5.f, std::nanf(""))).Rgb(), Vec3(0.f, 2047.f / 1024.f, 0.f));
}

}  // namespace
}  // namespace Engine
