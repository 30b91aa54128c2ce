/*
 * Downloads from the local test server into a temporary folder, then checks the status code, the
 * order of the events and what is left on the disk. Prepare builds a request with its listeners,
 * Run starts it and waits for its end, and a failed download must leave the destination as it was
 * with nothing beside it. Options have to be changed between those two calls. Events normally wait
 * in the main thread's queue, so they are heard only once Finish has run it.
 */
#include <sys/resource.h>

#include "framework/http/FileDownloadRequest.h"
#include "tests/framework/http/HttpTest.h"

namespace Nembril {
namespace {

using namespace FileDownloaderStatusCode;
using testing::ElementsAre;
using testing::HasSubstr;

class FileDownloads : public HttpTest {
protected:
    // Clears what was heard and replaces the previous request, so one test can go through several
    // downloads. The returned reference is good until the next call.
    FileDownloadRequest& Prepare(const std::string& path, int timeout = CoreWebClient::DefaultTimeout) {
        heard.clear();
        download = std::make_shared<FileDownloadRequest>(Url(path), destination.string(), timeout);
        download->OverwriteIfExists = true;
        download->DispatchEventsInMainThread = true;
        download->Succeded.Subscribe(Lifetime::Endless(), Note("succeeded"));
        download->Failed.Subscribe(Lifetime::Endless(), Note("failed"));
        download->Executed.Subscribe(Lifetime::Endless(), Note("executed"));
        return *download;
    }
    int Run() {
        download->StartDownload();
        // However fast the transfer is, its events are still queued at this point. That holds only
        // while DispatchEventsInMainThread is set.
        EXPECT_THAT(heard, ElementsAre());
        Finish();
        return download->StatusCode();
    }
    void ExpectFailureToLeaveOnly(const std::string& contents) {
        EXPECT_THAT(heard, ElementsAre("failed", "executed"));
        EXPECT_EQ(ReadFile(destination), contents);
        // A single entry means that no partial file was left next to the destination.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }

    TemporaryFolder folder;
    // Initialized from folder, which therefore has to be declared first.
    std::filesystem::path destination = folder.Path() / "file.bin";
    std::shared_ptr<FileDownloadRequest> download;
};

TEST_F(FileDownloads, ASlowTransferThatKeepsGoingOutlastsItsTimeOutAndReportsProgress) {
    // Neither of these folders exists yet; the download has to create them.
    destination = folder.Path() / "new/folder/file.bin";
    std::vector<float> progress;
    // The server pauses for 100 ms before each of its ten bytes. The transfer thus takes about
    // 1000 ms, more than the limit of 800, but no single gap comes near it: the limit applies to
    // silence, not to the total.
    Prepare("/redirect?to=/slow", 800).DownloadProgressChangedTo.Subscribe(Lifetime::Endless(), [&](float value) {
        progress.push_back(value);
    });
    EXPECT_EQ(Run(), Success);
    EXPECT_THAT(heard, ElementsAre("succeeded", "executed"));
    EXPECT_EQ(ReadFile(destination), "xxxxxxxxxx");
    EXPECT_EQ(download->Request().ResponseHeaders().Find("Content-Type"), "application/octet-stream");
    EXPECT_TRUE(progress.size() > 1 && std::ranges::is_sorted(progress) && progress.back() == 1.f);
}

TEST_F(FileDownloads, AFailureHasItsCodeAndLeavesTheOldFileWhole) {
    ASSERT_FALSE(WriteFileAtomically(destination, "old"));
    // /cut announces ten bytes and breaks off after three, while /stall sends one and then goes
    // quiet. File addresses are refused both directly and as the target of a redirect.
    const std::pair<std::string, int> cases[] = {
        {"/status/404", BadWebRequest},
        {"/status/503", ServerError},
        {"/cut", UnknownError},
        {"/stall", Timeout},
        {"http://127.0.0.1:1/", BadWebRequest},
        {"file:///etc/passwd", BadWebRequest},
        {"/redirect?to=file:///etc/passwd", BadWebRequest},
    };
    for (const auto& [path, code] : cases) {
        SCOPED_TRACE(path);
        // Only the stalled case gets a short limit, so that a slow machine can't turn one of the
        // others into a time-out.
        Prepare(path, code == Timeout ? 200 : 30000);
        EXPECT_EQ(Run(), code);
        ExpectFailureToLeaveOnly("old");
    }
}

TEST_F(FileDownloads, AnExistingFileIsReplacedOnlyWhenThatIsAllowed) {
    ASSERT_FALSE(WriteFileAtomically(destination, "old"));
    Prepare("/ok").OverwriteIfExists = false;
    EXPECT_EQ(Run(), FileAlreadyExist);
    EXPECT_THAT(download->Error(), HasSubstr(destination.string()));
    ExpectFailureToLeaveOnly("old");

    Prepare("/ok").DispatchEventsInMainThread = false;
    // Run can't be used here, because events sent straight from the pool may arrive before its
    // check that nothing was heard.
    download->StartDownload();
    Finish();
    EXPECT_THAT(heard, ElementsAre("succeeded@pool", "executed@pool"));
    EXPECT_EQ(ReadFile(destination), Body());
}

TEST_F(FileDownloads, WhatAKilledProcessLeftIsClearedAwayButNotWhatALiveOneWrites) {
    // The name carries the id of the process that writes the file. INT_MAX is above any id that
    // Linux assigns, so that owner can't be running, whereas the other file belongs to this very
    // process.
    const auto abandoned = folder.Path() / fmt::format(".download-{}-abcdef", INT_MAX);
    const auto live = folder.Path() / fmt::format(".download-{}-abcdef", getpid());
    ASSERT_FALSE(WriteFileAtomically(abandoned, "half") || WriteFileAtomically(live, "half"));
    Prepare("/ok");
    EXPECT_EQ(Run(), Success);
    EXPECT_FALSE(exists(abandoned));
    EXPECT_TRUE(exists(live));
}

TEST_F(FileDownloads, CancellingInMidBodyEndsAsCancelled) {
    ASSERT_FALSE(WriteFileAtomically(destination, "old"));
    Prepare("/stall").StartDownload();
    // The server sets the flag once the first byte is out, so the cancellation falls into the
    // middle of the body.
    stalled.wait(false);
    download->CancelDownload();
    Finish();
    EXPECT_EQ(download->StatusCode(), WebRequestCanceled);
    EXPECT_EQ(download->Error(), "Request has been cancelled.");
    ExpectFailureToLeaveOnly("old");
}

TEST_F(FileDownloads, ADestinationThatCannotBeWrittenIsASaveFailure) {
    // A folder can't be replaced by a file, even though overwriting is allowed.
    std::filesystem::create_directory(destination);
    Prepare("/ok");
    EXPECT_EQ(Run(), FileSaveFailed);

    // A write that fails half-way, which works for the superuser too.
    std::filesystem::remove(destination);
    ASSERT_FALSE(WriteFileAtomically(destination, "old"));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The body has 100,000 bytes, so writing fails halfway through.
    const rlimit small{50'000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    Prepare("/ok");
    const int status = Run();
    // Restored before the checks that follow, since the limit applies to every file this process
    // writes.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(status, FileSaveFailed);
    ExpectFailureToLeaveOnly("old");
}

}  // namespace
}  // namespace Nembril
