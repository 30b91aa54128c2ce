/*
 * Exercises reading, writing, moving and deleting on real folders, with each relative path
 * resolved below the root that a TargetDirectory value picks. Write failures are provoked by
 * lowering the process's own limits on file size and open files. Those limits hold for the whole
 * process, background threads included, so each has to be restored after the step that needs it.
 */
#include <csignal>
#include <future>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/MainThread.h"
#include "framework/app/Application.h"
#include "framework/files/FileUtility.h"
#include "tests/framework/Matchers.h"
#include "tests/support/EngineTest.h"

namespace Nembril::FileUtility {
namespace {

using enum TargetDirectory;

struct FileUtilityTest : EngineTest {
    FileUtilityTest() { Application::CacheRuntimeValues(); }
};

TEST_F(FileUtilityTest, FilesAreWrittenMovedAndDeletedBelowTheirRoot) {
    EXPECT_FALSE(ReadTextFile("a/b.txt", Cache));
    ASSERT_TRUE(WriteTextFile("a/b.txt", "\xef\xbb\xbfone\r\n", Cache));
    // The byte order mark is dropped on reading while the line ending stays. The path also shows
    // that the Cache root is the cache folder below PersistentDataPath.
    EXPECT_EQ(ReadTextFile("cache/a/b.txt", PersistentDataPath), "one\r\n");

    ASSERT_TRUE(WriteTextFile("c/taken", "two", Cache));
    EXPECT_FALSE(MoveFile("a/b.txt", "c/taken", Cache));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot move file to the occupied path."));
    EXPECT_FALSE(MoveFile("missing", "c/free", Cache));
    EXPECT_TRUE(MoveFile("c/taken", "d/e/moved", Cache));
    EXPECT_EQ(ReadBinaryFile("d/e/moved", Cache), "two");

    DeleteFile("a/b.txt", Cache);
    // The folder still holds e/moved, so deletion has to be recursive.
    EXPECT_TRUE(DeleteDirectory("d", Cache));
    EXPECT_FALSE(FileExists("a/b.txt", Cache) || DirectoryExists("d", Cache));
}

TEST_F(FileUtilityTest, AFailedWriteSaysSoAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(CreateDirectory("folder", Cache));
    // A folder in the file's place gives false, whereas a write that breaks off further down
    // throws.
    EXPECT_FALSE(WriteTextFile("folder", "text", Cache));

    ASSERT_TRUE(WriteTextFile("file", "old", Cache));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{8, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the oversized write fail with an
    // error that can be checked.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(WriteTextFile("file", "far too long to fit", Cache), std::filesystem::filesystem_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(ReadTextFile("file", Cache), "old");
}

/// Lowers one of the process's limits for as long as it lives.
class Limit {
public:
    Limit(int resource, rlim_t value) : resource(resource) {
        getrlimit(resource, &usual);
        // Only the soft limit drops. The hard limit stays, because an unprivileged process could
        // not raise it again.
        const rlimit lowered{value, usual.rlim_max};
        setrlimit(resource, &lowered);
    }
    // A copy would restore the limit as soon as the first of the two was destroyed.
    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;
    ~Limit() { setrlimit(resource, &usual); }

private:
    int resource;
    rlimit usual{};
};

TEST_F(FileUtilityTest, AnAsynchronousWriteOpensAtOnceAndCallsBackOnlyWhenTheFileIsWhole) {
    std::optional<std::string> seen;
    // The callback reads the file itself, so it sees "text" only if the write is finished by then.
    ASSERT_TRUE(WriteTextFileAsync("x/y", "text", Cache, [&] { seen = ReadTextFile("x/y", Cache); }));
    ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(60)));
    EXPECT_EQ(seen, "text");

    seen.reset();
    std::signal(SIGXFSZ, SIG_IGN);
    {
        const Limit tiny(RLIMIT_FSIZE, 8);
        ASSERT_TRUE(WriteTextFileAsync("x/y", "far too long to fit", Cache, [&] { seen = "called back"; }));
        // The wait belongs inside the block, since the limit must hold until the background write
        // has hit it. Starting succeeds here; the failure shows only as a logged error and a
        // missing callback.
        ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(60)));
    }
    EXPECT_FALSE(seen);
    EXPECT_EQ(ReadTextFile("x/y", Cache), "text");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("File too large")));

    // The system hands out the lowest free descriptor, and the limit is one above the highest
    // number allowed. If 0 to 6 are taken, this yields 7, and a limit of 7 leaves none to open.
    const int lowestFree = open("/dev/null", O_RDONLY);
    close(lowestFree);
    const Limit noMoreFiles(RLIMIT_NOFILE, lowestFree);
    EXPECT_THROW(WriteTextFileAsync("x/z", "text", Cache, [&] { seen = "called back"; }),
                 std::filesystem::filesystem_error);
}

TEST_F(FileUtilityTest, PackagedFilesAreReadLineByLineAndNeverChanged) {
    // Both roots now name one folder, so files made through Cache can be read as packaged ones.
    Application::StreamingAssetsPath = Application::TemporaryCachePath;
    WriteTextFile("lines", "a\r\nb\rc", Cache);
    WriteTextFile("empty", "", Cache);
    // An empty packaged file counts as missing.
    EXPECT_FALSE(FileExists("empty", StreamingAssets));

    EXPECT_FALSE(WriteTextFile("lines", "new", StreamingAssets) || MoveFile("lines", "other", StreamingAssets) ||
                 DeleteDirectory("", StreamingAssets));
    DeleteFile("lines", StreamingAssets);
    // Three refusals above and the deletion make four errors.
    EXPECT_THAT(TakeErrors(), SizeIs(4));
    // Each kind of line break becomes "\n", and the last line gains one too.
    EXPECT_EQ(ReadTextFile("lines", StreamingAssets), "a\nb\nc\n");
}

TEST_F(FileUtilityTest, PathsAreCombinedWithSingleSlashes) {
    // Empty parts are skipped, except that a final one leaves a trailing slash.
    EXPECT_EQ(CombinePath({"", "a/", "b", "", "c"}), "a/b/c");
    EXPECT_EQ(CombinePath({"a", ""}), "a/");
    EXPECT_EQ(FixPathFileProtocol("/tmp/a"), "file:///tmp/a");
    EXPECT_EQ(FixPathFileProtocol("jar:file:///a"), "jar:file:///a");
    EXPECT_EQ(GetFilePathInBaseApk("/app/split_config.arm64.apk!/assets/x"), "/app/base.apk!/assets/x");
}

}  // namespace

}  // namespace Nembril::FileUtility
