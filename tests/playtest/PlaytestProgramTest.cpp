/*
 * Runs the playtest tool as a separate program and judges it by its printed lines, its exit status
 * and the files it writes. Repeating a run with the same seed must give the same text, hash
 * included, which shows that play does not depend on chance outside the seed. The window is kept
 * small in the runs that are compared, and bad options and odd device profiles have tests of their
 * own.
 */
#include <regex>

#include <gmock/gmock.h>

#include "tests/playtest/Programs.h"

namespace Tarnwick::Playtest {
namespace {

using namespace Engine;
using testing::ContainsRegex;
using testing::HasSubstr;

TEST(PlaytestProgram, SkilledWinsLevelThreeTheSameWayForASeedWithOrWithoutPicturesAndSound) {
    const std::string line = RunPlaytest({"--level", "3", "--seed", "7", "--window", "135x240"});
    EXPECT_THAT(line, testing::MatchesRegex(
                          R"(\{"level":3,"won":true,"seconds":[0-9]+\.[0-9],"coins":[0-9]+,"bricks":[1-9][0-9]*,)"
                          R"("kills":[1-9][0-9]*,"errors":0,"objects":[0-9]+,"hash":"[0-9a-f]{16}",)"
                          R"("enemies":\{"[A-Za-z]+":[1-9][0-9]*(,"[A-Za-z]+":[1-9][0-9]*)*\}\})"
                          "\n"));
    const TemporaryFolder folder;
    // Pictures and sound must not disturb the game, so the whole line has to equal that of the run
    // without them.
    EXPECT_EQ(RunPlaytest({"--level", "3", "--seed", "7", "--shots", folder.Path(), "--window", "135x240", "--audio",
                           folder.Path() / "a.wav"}),
              line);
    EXPECT_THAT(ReadFile(folder.Path() / "a.wav").value_or("").substr(0, 4), "RIFF");
    // The first byte of a PNG file is not a letter, so the name is looked for within the first
    // four bytes.
    EXPECT_THAT(ReadFile(folder.Path() / "001-loading.png").value_or("").substr(0, 4), HasSubstr("PNG"));

    const auto hashOf = [](const std::string& text) {
        std::smatch hash;
        EXPECT_TRUE(std::regex_search(text, hash, std::regex(R"re("hash":"([0-9a-f]+)")re"))) << text;
        return hash[1].str();
    };
    EXPECT_NE(hashOf(RunPlaytest({"--level", "3", "--seed", "8", "--window", "135x240"})), hashOf(line));
}

TEST(PlaytestProgram, TheNoviceLearnsTheFirstLessonByTouchesTheSameWayForASeed) {
    const std::vector<std::string> options{"--player", "novice", "--seed", "2", "--window", "135x240"};
    const std::string line = RunPlaytest(options);
    EXPECT_THAT(line, ContainsRegex(R"(^\{"level":1,"won":true,.*"bricks":[1-9][0-9]*,.*"errors":0,)"));
    EXPECT_EQ(RunPlaytest(options), line);
}

TEST(PlaytestProgram, ABadOptionGetsOneLine) {
    // The last path cannot be made, because /dev/null is not a folder.
    for (const auto& [option, value] :
         {std::pair("--player", "nobody"), {"--matches", "0"}, {"--shots", "/dev/null/shots"}}) {
        // Each pair runs alone, so the one line of errors belongs to that option.
        ChildProcess program = StartPlaytest({option, value});
        EXPECT_EQ(program.Wait(), 2) << option;
        EXPECT_THAT(program.Errors(), testing::MatchesRegex("tarnwick-playtest: [^\n]+\n"));
    }
}

class PlaytestOnAnyPhone : public testing::TestWithParam<const char*> {};

TEST_P(PlaytestOnAnyPhone, FinishesItsMatches) {
    const TemporaryFolder folder;
    ASSERT_FALSE(WriteFileAtomically(folder.Path() / "phone.yaml", GetParam()));
    // One printed object must be followed by another on the next line, so both matches have to
    // finish.
    EXPECT_THAT(RunPlaytest({"--level", "5", "--matches", "2", "--device", folder.Path() / "phone.yaml"}),
                ContainsRegex("\\}\n\\{.*\\}\n"));
}

// Each value is the whole text of a device profile.
INSTANTIATE_TEST_SUITE_P(Profiles, PlaytestOnAnyPhone,
                         testing::Values("online: false", "ads: {fill: false}", "ads: {outcome: reward}",
                                         "ads: {outcome: cancel}", "ads: {outcome: fail}"));

}  // namespace
}  // namespace Tarnwick::Playtest
