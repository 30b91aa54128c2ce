#include <gmock/gmock.h>

#include "engine/rendering/Texture.h"

namespace Engine {
namespace {

TEST(TextureTest, APngComesBackAsItWasWritten) {
    Texture texture(3, 2);
    texture.Write(1, 1, 2, 1, std::vector<std::uint8_t>{1, 2, 3, 4, 250, 251, 252, 253});
    const DecodedTexture decoded = Texture::Decode(texture.EncodePng());
    ASSERT_TRUE(decoded.texture) << decoded.error;
    EXPECT_EQ(decoded.texture->Width(), 3);
    EXPECT_TRUE(std::ranges::equal(decoded.texture->Pixels(), texture.Pixels()));
}

TEST(TextureTest, AJpegDecodes) {
    using namespace std::string_literals;
    // The smallest there is: one grey block, with a single code in each table.
    const std::string table = "\x01"s + std::string(16, '\0');
    const std::string jpeg = "\xff\xd8\xff\xdb\x00\x43\x00"s + std::string(64, '\x01') +
                             "\xff\xc0\x00\x0b\x08\x00\x08\x00\x08\x01\x01\x11\x00\xff\xc4\x00\x14\x00"s + table +
                             "\xff\xc4\x00\x14\x10"s + table + "\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xff\xd9"s;
    const DecodedTexture decoded = Texture::Decode(jpeg);
    ASSERT_TRUE(decoded.texture) << decoded.error;
    EXPECT_EQ(decoded.texture->PixelAt(7, 7), Color::FromHex(0x808080));
}

TEST(TextureTest, AnImageThatDoesNotDecodeIsAnErrorResult) {
    const std::string cutShort = Texture(64, 64).EncodePng().substr(0, 50);
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), std::string("\xff\xd8 no more"), cutShort}) {
        const DecodedTexture decoded = Texture::Decode(bytes);
        EXPECT_FALSE(decoded.texture);
        EXPECT_NE(decoded.error, "");
    }
}

TEST(TextureTest, PixelsThatDoNotFitAreRefused) {
    Texture texture(2, 2, PixelFormat::Alpha);
    const std::uint8_t two[] = {1, 2};
    EXPECT_THROW(texture.Write(1, 0, 2, 1, two), std::out_of_range);
    EXPECT_THROW(texture.Write(two), std::out_of_range);
}

}  // namespace
}  // namespace Engine
