/*
 * Checks that Texture round-trips a PNG, decodes a JPEG, and turns down bad input in two ways:
 * Decode returns a result with an error text and no texture, whereas Write throws. The faulty
 * images are made by damaging good ones, so that one thing at a time is wrong with them.
 */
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

using namespace std::string_literals;

/// The smallest there is: one grey block, with a single code in each table. Its header may claim a larger picture.
std::string Jpeg(char sideHigh = '\0', char sideLow = '\x08') {
    const std::string table = "\x01"s + std::string(16, '\0');
    const std::string side{sideHigh, sideLow};
    // The s suffix keeps the zero bytes; a plain literal turned into a string would end at the
    // first of them.
    return "\xff\xd8\xff\xdb\x00\x43\x00"s + std::string(64, '\x01') + "\xff\xc0\x00\x0b\x08"s + side + side +
           "\x01\x01\x11\x00\xff\xc4\x00\x14\x00"s + table + "\xff\xc4\x00\x14\x10"s + table +
           "\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xff\xd9"s;
}

TEST(TextureTest, AJpegDecodes) {
    const DecodedTexture decoded = Texture::Decode(Jpeg());
    ASSERT_TRUE(decoded.texture) << decoded.error;
    EXPECT_EQ(decoded.texture->PixelAt(7, 7), Color::FromHex(0x808080));
}

TEST(TextureTest, AnImageThatDoesNotDecodeIsAnErrorResult) {
    // The first 50 bytes still hold the PNG's whole header, so it is the picture data that breaks
    // off.
    const std::string cutShort = Texture(64, 64).EncodePng().substr(0, 50);
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), std::string("\xff\xd8 no more"), cutShort}) {
        const DecodedTexture decoded = Texture::Decode(bytes);
        EXPECT_FALSE(decoded.texture);
        EXPECT_NE(decoded.error, "");
    }
}

TEST(TextureTest, AnImageThatClaimsTooManyPixelsIsNotDecoded) {
    std::string png = Texture(1, 1).EncodePng();
    // A PNG has its width and height in the eight bytes from offset 16, high byte first. Each now
    // claims 0x7530, or 30000, while the data is still that of one pixel.
    png.replace(16, 8, "\x00\x00\x75\x30\x00\x00\x75\x30"s);
    const std::string jpeg = Jpeg('\x13', '\x88');
    std::string hidden = jpeg;
    // The stray byte stands just before the marker of the size, so a check that steps from segment
    // to segment does not meet the marker in its place.
    hidden.insert(hidden.find("\xff\xc0"), 1, '\0');
    const std::pair<std::string, const char*> cases[]{{png, "The image is too large to decode."},
                                                      {jpeg, "The image is too large to decode."},
                                                      {hidden, "The image does not tell its size where it should."}};
    for (const auto& [bytes, error] : cases) {
        const DecodedTexture decoded = Texture::Decode(bytes);
        EXPECT_FALSE(decoded.texture);
        EXPECT_EQ(decoded.error, error);
    }
}

TEST(TextureTest, PixelsThatDoNotFitAreRefused) {
    Texture texture(2, 2, PixelFormat::Alpha);
    const std::uint8_t two[] = {1, 2};
    // Two columns from column 1 on would need a width of 3. The next call offers two bytes for
    // four pixels.
    EXPECT_THROW(texture.Write(1, 0, 2, 1, two), std::out_of_range);
    EXPECT_THROW(texture.Write(two), std::out_of_range);
}

}  // namespace
}  // namespace Engine
