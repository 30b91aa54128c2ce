/*
 * Checks a range of small helpers: the exception policy, digests, text case and script, font
 * coverage, identifiers, sorting, shuffling, platform lookup and colour parsing. The tests are
 * independent of one another and mostly compare inputs with expected results, often from a table.
 * Helpers that log where they could fail are also held to the exact messages they leave.
 */
#include "framework/app/Platform.h"
#include "framework/inspector/DisplayAttributes.h"
#include "framework/json/Json.h"
#include "framework/text/FontUtility.h"
#include "framework/text/TextUtility.h"
#include "framework/utilities/CryptographyUtility.h"
#include "framework/utilities/Exceptions.h"
#include "framework/utilities/ExtensionMethods.h"
#include "framework/utilities/SimpleGuid.h"
#include "tests/framework/Matchers.h"
#include "tests/support/EngineTest.h"

namespace Nembril {
namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, TheExceptionPolicyFollowsTheConfigurationAsItChanges) {
    // The value is read without regard to case, so TRUE switches throwing on.
    const auto diagnostics = Json::GetPropertyTreeFromJson(R"({"throwExceptions":"TRUE"})");
    Exceptions::Initialize(diagnostics.get());
    EXPECT_THROW(Exceptions::Throw(std::out_of_range("first")), std::out_of_range);

    // Initialize is not called again. The policy has to notice the change in the tree it was
    // given, after which an exception is logged and announced instead of thrown.
    diagnostics->AddOrUpdateProperty("throwExceptions", "false");
    std::string heard;
    const auto listening = Exceptions::WouldThrow.Subscribe([&](const std::exception& error) { heard = error.what(); });
    Exceptions::Throw(std::out_of_range("second"));
    EXPECT_EQ(heard, "second");
    EXPECT_THAT(TakeErrors(), ElementsAre("Exception has not been thrown! std.out_of_range: second"));
}

TEST_F(UtilitiesTest, DigestsMatchTheStandardsExamples) {
    EXPECT_EQ(CryptographyUtility::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CryptographyUtility::MD5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST_F(UtilitiesTest, LetterCaseFollowsTheFormatAndTheCulture) {
    using enum TextCaseFormat;
    // Spaces at both ends are dropped, and capitals inside a sentence are lowered. In the second
    // case the space between the two stops goes as well, and é shows that letters outside ASCII
    // are capitalised too.
    const std::tuple<const char*, TextCaseFormat, const char*> cases[] = {
        {" hello world. HOW are you ", SentenceCase, "Hello world. How are you"},
        {"a. . éB.", SentenceCase, "A.. Éb."},
        {"  ", SentenceCase, ""},
        {"hELLO wORLD", TitleCase, "Hello World"},
    };
    for (const auto& [text, format, expected] : cases) EXPECT_EQ(TextUtility::ToCase(text, format, {}), expected);
    // Turkish pairs the dotted i with a dotted capital, so the culture decides the first letter.
    EXPECT_EQ(TextUtility::ToCase("iyi", SentenceCase, *TextUtility::Culture::Find("tr")), "İyi");
}

TEST_F(UtilitiesTest, RightToLeftTextIsRecognised) {
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("a\u05d0") && TextUtility::IsAnyCharacterRightToLeft("\u0627"));
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft("Latin \u08a0"));
    // The last byte is not valid UTF-8. The text counts as not right-to-left, and the error dumps
    // it in UTF-16 units, where the emoji takes the two units D83D DE00.
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft("A😀\xff"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Hex string dump:\n41 D83D DE00 FF\n")));
}

TEST_F(UtilitiesTest, TextThatAFontCannotShowFallsBackWithAWarning) {
    // The line break, the curly quote and the emoji must pass without a warning. Only the
    // character in the next call is reported, with its code point in decimal: 28450 is U+6F22.
    FontUtility::ValidateText(Font::BuiltIn(), "Fine\n\u2019😀");
    FontUtility::ValidateText(Font::BuiltIn(), "a漢");
    EXPECT_THAT(TakeWarnings(), ElementsAre("Unsupported character 漢 (28450) in text \"a漢\""));
}

TEST_F(UtilitiesTest, IdentifiersSucceedEachOtherInTheAlphabetsOrder) {
    // The order runs from digits through capitals to small letters, and a z wraps to 0 and carries
    // to the left. So 0z becomes 10, and zz has to grow to 000. In a-z the carry meets a character
    // outside the alphabet, which becomes 0 and ends the carry.
    for (const auto& [previous, next] : {std::pair{"", "0"}, {"9", "A"}, {"0z", "10"}, {"zz", "000"}, {"a-z", "a00"}}) {
        EXPECT_EQ(SimpleGuid::NextGuid(previous), next);
    }
    // An identifier shorter than the wanted length is followed by the first one of that length.
    EXPECT_EQ(SimpleGuid::NextGuidOfLength("A", 3), "000");
    // The successor of zz needs three characters, which the limit of 2 forbids.
    EXPECT_THROW(SimpleGuid::NextGuid("zz", 2), std::length_error);
    EXPECT_NE(SimpleGuid::NewGuid(20), SimpleGuid::NewGuid(20));
}

TEST_F(UtilitiesTest, ATopologicalSortPullsInDependenciesAndNamesACycle) {
    // Each character of a value is one dependency. B is not in the list to be sorted and must be
    // pulled in because C needs it.
    std::map<char, std::string> needs{{'C', "B"}, {'B', "A"}};
    const auto sort = [&](bool strict) {
        return ExtensionMethods::TopologicalSort(std::vector{'C', 'A'}, [&](char item) { return needs[item]; }, strict);
    };
    EXPECT_THAT(sort(true), ElementsAre('A', 'B', 'C'));
    // This closes the circle from C through B and A back to C. Without strict the link that closes
    // it is passed over and the order stays the same, while strict throws and names C, the item
    // met again.
    needs['A'] = "C";
    EXPECT_THAT(sort(false), ElementsAre('A', 'B', 'C'));
    EXPECT_THAT([&] { sort(true); }, ThrowsMessage<CyclicDependencyError>("Cyclic dependency found on item 'C'"));
}

TEST_F(UtilitiesTest, AShuffleCanGiveEveryOrder) {
    std::set<std::string> orders;
    // With six equally likely orders, the chance that 200 shuffles miss one of them is about one
    // in 10 to the power of 15, so the test does not fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        std::string letters = "abc";
        ExtensionMethods::Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST_F(UtilitiesTest, AMissingPlatformResourceIsLookedForAgain) {
    EXPECT_EQ(Build::Platform::Current(), Build::Platform::MissingPlatformFile);
    // The first lookup found no platform file. The folder is set before Restart, and the new
    // answer shows that the earlier miss was not kept.
    options.app.contentFolder = AppInfo::ShippedContentFolder();
    Restart();
    EXPECT_EQ(Build::Platform::CurrentPlatformName(), "Android");
}

TEST_F(UtilitiesTest, AHeadersColourIsReadFromHexadecimalText) {
    ColoredHeaderAttribute header;
    // The leading # is optional, and in the short form each digit is doubled, so 0f8 gives 00FF88.
    // Text with a wrong digit gives black, and the colour stays opaque in each case.
    for (const auto& [text, hex] : {std::pair{"ff0000", "FF0000"}, {"#0f8", "00FF88"}, {"ff00zz", "000000"}}) {
        header.SetHexColor(text);
        EXPECT_EQ(header.HexColor(), hex);
        EXPECT_EQ(header.Color.a, 1.f);
    }
}

}  // namespace

}  // namespace Nembril
