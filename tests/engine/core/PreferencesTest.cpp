/*
 * Checks that preferences survive pausing, quitting, damaged files, a failed write and a kill in
 * the middle of a save. The fixture works on the real file in the test's data folder, and
 * restarting the runtime saves the old values and then loads the file again. The harder cases use
 * POSIX calls to limit file sizes and to kill a child process that keeps saving.
 */
#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Preferences.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Closes the descriptor when the first flush is through.
[[noreturn]] void FlushForever(int descriptor) {
    // Makes each save long enough for a kill to have a chance of landing inside it.
    Preferences::SetString("padding", std::string(50'000, 'x'));
    for (int count = 1;; ++count) {
        // Both keys hold the same number in each save, so a difference after loading would reveal
        // a mixture of two.
        Preferences::SetInt("first", count);
        Preferences::SetInt("second", count);
        Preferences::Flush();
        if (count == 1) close(descriptor);
    }
}

class PreferencesTest : public EngineTest {
protected:
    void RestartWithFile(std::string_view text) {
        // Quitting saves the preferences, so it has to come before the write or it would replace
        // the text.
        runtime.reset();
        std::ofstream(file) << text;
        Restart();
    }

    const std::filesystem::path file = dataFolder.Path() / "preferences.json";
};

TEST_F(PreferencesTest, ValuesReachTheDiskOnPauseAndOnQuit) {
    Preferences::SetInt("coins", 12);
    EXPECT_FALSE(ReadFile(file));
    runtime->SetPaused(true);
    EXPECT_THAT(ReadFile(file), testing::Optional(HasSubstr(R"("coins": 12)")));

    Preferences::SetFloat("revenue", 0.1f);
    Preferences::SetString("skin", "Bäcker");
    Restart();
    EXPECT_EQ(Preferences::GetFloat("revenue"), 0.1f);
    EXPECT_EQ(Preferences::GetString("skin"), "Bäcker");
}

TEST_F(PreferencesTest, AValueOfTheWrongTypeReadsAsTheDefault) {
    // Nothing is converted or rounded: 1.5 does not read as 1, and the huge number is 2^64 - 1,
    // beyond any int.
    RestartWithFile(R"({"text": "7", "fraction": 1.5, "huge": 18446744073709551615, "list": [1], "none": null})");
    for (const char* key : {"text", "fraction", "huge", "list", "none"})
        EXPECT_EQ(Preferences::GetInt(key, 4), 4) << key;
    EXPECT_EQ(Preferences::GetString("fraction", "default"), "default");
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
    Preferences::SetInt("level", 9);
    // A cut-off object, an empty file, and valid JSON that is not an object. The map's sorted
    // order matches the order in which the suffixes are given out.
    const std::map<std::string, std::string> damage{
        {".damaged", R"({"level": 1)"}, {".damaged-2", ""}, {".damaged-3", "[]"}};
    for (const auto& [suffix, text] : damage) {
        RestartWithFile(text);
        EXPECT_EQ(Preferences::GetInt("level"), 9);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("damaged")));
    }
    for (const auto& [suffix, text] : damage) EXPECT_EQ(ReadFile(file.string() + suffix), text);
}

TEST_F(PreferencesTest, AFailedFlushIsReportedOnceAndLeavesTheOldFileWhole) {
    Preferences::SetInt("level", 2);
    ASSERT_TRUE(Preferences::Flush());
    const auto before = ReadFile(file);

    // Going over the size limit raises this signal, which by default ends the process. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, to 1 MiB; a lowered hard limit could not be raised again without
    // privileges. The 2 MiB string below cannot fit.
    const rlimit full{1 << 20, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Preferences::SetString("long", std::string(2 << 20, 'x'));
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_FALSE(Preferences::Flush());
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(ReadFile(file), before);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
    EXPECT_TRUE(Preferences::Flush());
}

TEST_F(PreferencesTest, KillingTheProcessInMidFlushLeavesOneWholeSave) {
    for (int round = 0; round < 20; ++round) {
        std::array<int, 2> firstFlush{};
        ASSERT_EQ(pipe(firstFlush.data()), 0);
        const pid_t child = fork();
        if (child == 0) FlushForever(firstFlush[1]);
        // While the parent held this end open, the read below would never see the end of the pipe.
        close(firstFlush[1]);
        char nothing = 0;
        ASSERT_EQ(read(firstFlush[0], &nothing, 1), 0);
        close(firstFlush[0]);
        // Waits from 0 to 5.7 milliseconds, so the kills fall at different points of a save.
        usleep(round * 300);
        kill(child, SIGKILL);
        // Loading starts only when the child is certainly gone and can write no more.
        waitpid(child, nullptr, 0);

        Preferences::Load(file);
        EXPECT_GE(Preferences::GetInt("first"), 1);
        EXPECT_EQ(Preferences::GetInt("first"), Preferences::GetInt("second"));
    }
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(PreferencesTest, ADataFolderThatIsInUseIsRefused) {
    EXPECT_THAT([this] { Runtime second(options); },
                testing::ThrowsMessage<StartupError>(HasSubstr("Another process")));
}

}  // namespace
}  // namespace Engine
