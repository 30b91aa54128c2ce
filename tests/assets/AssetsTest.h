/*
 * Boots the framework with its assets service against a scripted server, and gives tests short
 * ways to download, to wait, and to write and list cached files. The server and the data folder
 * belong to the fixture and outlast a call of Start, so a second Start acts as the next run on the
 * same cache. Results arrive through callbacks while frames run.
 */
#pragma once

#include "assets/AssetsTypes.h"
#include "assets/cache/AssetsUtility.h"
#include "assets/cache/Cache.h"
#include "assets/requests/LoadRequests.h"
#include "tests/desktop/ScriptedServer.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/framework/Matchers.h"

namespace Nembril::Assets {

/// The assets service in the running framework, with a real server and a real cache.
class AssetsTest : public FrameworkTest {
protected:
    // A status of -1 means that no answer has come yet, and Await relies on that.
    struct Outcome {
        int status = -1;
        std::string path;
    };

    AssetsTest() {
        RegisterAssetsTypes();
        Start();
    }

    /// A new run on the same cache.
    void Start(std::string_view resources = "", int timeout = 60'000) {
        // The resources are pasted between the square brackets, so they must be JSON objects
        // separated by commas, or nothing.
        BootWith(fmt::format(R"({{"servicesFacade": {{"initializeCoreAutomatically": true}},
            "CoreAssets": {{"timeout": {}, "serverConfig": {{"url": "{}"}}, "resources": [{}]}}}})",
                             timeout, server.Url("/"), resources));
    }
    static IAssetsService& Service() { return *Core::Assets(); }

    // The callbacks keep a reference, so the outcome must outlive the download. A failure leaves
    // its path empty.
    static DownloadCallbacks Into(Outcome& outcome) {
        return {.succeeded = [&](auto& done) { outcome = {done.StatusCode(), done.DestinationPath()}; },
                .failed = [&](auto* failed) { outcome = {.status = failed->StatusCode()}; }};
    }
    Outcome Download(const std::string& url, std::uint32_t version = 1) {
        Outcome outcome;
        Service().DownloadTemporaryResource(url, version, Into(outcome));
        Await(outcome);
        return outcome;
    }
    void Await(const Outcome& outcome) {
        EXPECT_TRUE(RunUntil([&] { return outcome.status >= 0; }));
    }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void Write(const std::string& path, std::string_view bytes) const {
        std::filesystem::create_directories((dataFolder.Path() / path).parent_path());
        ASSERT_FALSE(WriteFileAtomically(dataFolder.Path() / path, bytes));
    }
    /// Everything below that folder of the cache, in order.
    std::vector<std::string> Files(const char* folder) const {
        std::set<std::string> files;
        // With this code a missing folder gives an empty list instead of an exception.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path() / folder, missing)) {
            // Folders are listed as well as files, and the set puts them in order.
            files.insert(entry.path().lexically_relative(dataFolder.Path() / folder));
        }
        return {files.begin(), files.end()};
    }

    Desktop::ScriptedServer server;
};

}  // namespace Nembril::Assets
