/*
 * Checks how TextLayout fits text into a box, by wrapping or by shrinking, how it treats malformed
 * UTF-8, and which characters and files Font accepts.
 */
#include <gmock/gmock.h>

#include "engine/text/TextLayout.h"

namespace Engine {
namespace {

using testing::ElementsAre;

std::vector<std::u32string> LinesOf(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    lines.reserve(layout.lines.size());
    for (const auto& line : layout.lines) lines.push_back(line.characters);
    return lines;
}

TEST(TextLayoutTest, ALongTextWrapsAtSpacesOrElseShrinksToFit) {
    const Vec2 box(130.f, 200.f);
    const auto wrapped = TextLayout::Fit(Font::BuiltIn(), "Defend the base\nnow", 24.f, box, true);
    EXPECT_THAT(LinesOf(wrapped), ElementsAre(U"Defend the", U"base", U"now"));
    EXPECT_EQ(wrapped.fontSize, 24.f);

    const auto shrunk = TextLayout::Fit(Font::BuiltIn(), "Defend the base", 24.f, box, false);
    ASSERT_EQ(shrunk.lines.size(), 1u);
    // A line's width is in units of the font size, hence the product. The lower bound of 120 shows
    // that the text shrinks no further than it must.
    EXPECT_THAT(shrunk.lines[0].width * shrunk.fontSize, testing::AllOf(testing::Gt(120.f), testing::Le(box.x)));
}

TEST(TextLayoutTest, BrokenUtf8AndAnEmptyBoxDoNoHarm) {
    // The lone continuation byte and the sequence that breaks off after two of its three bytes
    // become one replacement character each, and the x between them is kept.
    const auto layout = TextLayout::Fit(Font::BuiltIn(), "ö€\x80x\xe2\x82", 24.f, Vec2(0.f), false);
    EXPECT_THAT(LinesOf(layout), ElementsAre(U"ö€\ufffdx\ufffd"));
}

TEST(FontTest, KnowsItsCharactersAndRefusesAFileThatIsNoFont) {
    EXPECT_TRUE(Font::BuiltIn().HasCharacter(U'ß'));
    EXPECT_FALSE(Font::BuiltIn().HasCharacter(U'漢'));
    EXPECT_THROW(Font("/dev/null"), std::runtime_error);
}

}  // namespace
}  // namespace Engine
