/*
 * Checks how downloads are named, recorded, replaced and cleaned up on disk. A cached item is a
 * pair with one base path: the data file, which adds the extension for its type, and a .meta
 * record in JSON that holds the version and that extension. The tests damage, age or block one
 * half of such a pair and then look at the files that remain. The clean-up happens while the
 * framework starts, so tests call Start again to see it.
 */
#include <utime.h>

#include "tests/assets/AssetsTest.h"

namespace Nembril::Assets {

using namespace AssetsRequestStatusCode;

TEST(AssetsUtility, EveryAddressGetsAPlainNameInTheTemporaryFolder) {
    using AssetsUtility::GetTemporaryBasePath;
    // The exact names matter, because a file cached by an earlier run is found again only if its
    // address still gives the same name.
    EXPECT_EQ(GetTemporaryBasePath("abc"), "Temp/abc_1099313834");
    EXPECT_EQ(GetTemporaryBasePath("abcd"), "Temp/abcd_1664220650");
    EXPECT_THAT(GetTemporaryBasePath("http://a/ads/banner.png?v=2.1/x"), StartsWith("Temp/banner_"));
    // Addresses that climb folders, contain a null character, run to 999 characters or are not
    // valid UTF-8 must each give one name directly below Temp.
    for (const std::string& url :
         std::vector<std::string>{"http://a/..", "http://a/..\\..\\x.png", "/etc/passwd", "a?/../../b",
                                  std::string("x\0y", 3), std::string(999, 'n'), "\xff\xf0"}) {
        const std::filesystem::path path = GetTemporaryBasePath(url);
        EXPECT_EQ(path.lexically_normal().parent_path(), "Temp") << url;
        // Common file systems allow 255 bytes for a name, so this leaves room for an extension
        // such as .meta.
        EXPECT_LT(path.string().size(), 240u);
        EXPECT_EQ(path.string().find('\0'), std::string::npos);
    }
}

TEST_F(AssetsTest, ADownloadGetsItsTypesExtensionAndIsNotRepeatedInTheNextRun) {
    // The extension comes from the type and not from the address, whose .meta.bin must not be
    // taken for a record. "Image/PNG" in capitals is not recognised and gives no extension.
    for (const auto& [type, extension] : {std::pair{"image/jpeg", ".jpg"}, {"video/mp4", ".mp4"}, {"Image/PNG", ""}}) {
        const std::string path = fmt::format("/a{}.meta.bin", extension);
        const std::string url = server.Serve(path, "bytes", type);
        const std::string base = dataFolder.Path() / AssetsUtility::GetTemporaryBasePath(url);
        EXPECT_EQ(Download(url).path, base + extension);
        EXPECT_EQ(ReadFile(base + extension), "bytes");
        EXPECT_EQ(ReadFile(base + ".meta"),
                  fmt::format(R"({{"fileVersion":1,"mimeType":"{}","fileExtension":"{}"}})", type, extension));

        Start();
        Outcome again;
        Service().DownloadTemporaryResource(url, 1, Into(again));
        // No frame has run since the request: a cached file is reported within the call itself.
        EXPECT_EQ(again.path, base + extension);
        EXPECT_EQ(server.Count(path), 1);
    }
}

TEST_F(AssetsTest, ANewerVersionReplacesTheOldFileAndALeftOverOne) {
    const std::string url = server.Serve("/ad", "old", "image/png");
    Download(url);
    // The stray file lies exactly where version 2 will be stored, since the type changes from png
    // to gif.
    Write(AssetsUtility::GetTemporaryBasePath(url) + ".gif", "left over");
    server.Serve("/ad", "new", "image/gif");
    EXPECT_FALSE(Service().IsTemporaryResourceUpToDate(url, 2));
    EXPECT_EQ(ReadFile(Download(url, 2).path), "new");
    // The .png of version 1 must be gone, although the new file did not overwrite it.
    EXPECT_THAT(Files("Temp"), ElementsAre(EndsWith(".gif"), EndsWith(".meta")));

    Service().DeleteTemporaryResource(url);
    // Deleting the last item takes the empty folder with it.
    EXPECT_FALSE(exists(dataFolder.Path() / "Temp"));
}

TEST_F(AssetsTest, AFailedDownloadHasItsStatusAndLeavesNothingBehind) {
    // The cases are an address the server does not know, an error answer, a connection cut short
    // and a scheme that is not fetched at all.
    const std::pair<std::string, int> cases[]{{server.Url("/missing"), BadWebRequest},
                                              {server.Serve("/down", "sorry", "text/html", 503), ServerError},
                                              {server.Cut("/cut"), UnknownError},
                                              {"file:///etc/hostname", BadWebRequest}};
    for (const auto& [url, status] : cases) {
        EXPECT_EQ(Download(url).status, status) << url;
        EXPECT_THAT(Files("Temp"), IsEmpty());
    }

    // The short timeout ends a download that the held server never answers.
    Start("", 100);
    server.Hold();
    EXPECT_EQ(Download(server.Url("/stall")).status, UnknownError);
    EXPECT_THAT(Files("Temp"), IsEmpty());
}

TEST_F(AssetsTest, ADownloadThatCannotBeStoredFails) {
    const std::string url = server.Serve("/ad", "bytes", "image/png");
    for (const char* blocked : {".meta", ".png"}) {
        // Writing below this path makes a folder with the name of the file to be stored. Either
        // half of the pair being blocked must fail the whole download.
        Write(AssetsUtility::GetTemporaryBasePath(url) + blocked + "/in the way", "");
        EXPECT_EQ(Download(url).status, ResourceSaveFailed);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Could not create meta file")));
        EXPECT_FALSE(Service().IsTemporaryResourceUpToDate(url, 1));
        remove_all(dataFolder.Path() / "Temp");
    }
    // Here Temp itself is a file, so the folder cannot be created.
    Write("Temp", "not a folder");
    EXPECT_EQ(Download(url).status, ResourceSaveFailed);
}

TEST_F(AssetsTest, DownloadsThatRunTogetherDoNotSpoilEachOther) {
    const std::string url = server.Serve("/slow", "bytes", "image/png");
    server.Hold();
    // The callbacks refer to these, so they are declared before the requests and outlive them.
    Outcome first, second, refused;
    Service().DownloadTemporaryResource(url, 1, Into(first));
    Service().DownloadTemporaryResource(url, 1, Into(second));
    // Its failure would remove the folder if that were empty.
    Service().DownloadTemporaryResource("file:///x", 1, Into(refused));
    while (refused.status < 0) RunFrames();
    // The server is held until the refused download has failed, so its clean-up runs while the
    // other two are still in flight.
    server.Release();
    Await(first);
    Await(second);
    EXPECT_EQ(ReadFile(first.path), "bytes");
    EXPECT_EQ(second.path, first.path);
}

TEST_F(AssetsTest, TheStartRemovesWhatIsUndefinedUnusedOrDamagedAndNothingElse) {
    const auto age = [](const std::string& path) {
        // Eight days without use is long enough for the start to remove a file.
        const auto then = std::chrono::system_clock::to_time_t(Time::WallClock() - std::chrono::days(8));
        const utimbuf times{then, then};
        utime(path.c_str(), &times);
    };
    const std::string used = server.Serve("/used", "1", "image/png");
    age(Download(server.Serve("/unused.meta.png", "1", "image/png")).path);
    age(Download(used).path);
    // A download answered from the cache counts as use, so this file survives although it was aged
    // just before.
    Download(used);

    Write("Temp/trap/x", "no record");
    // The base path Temp/trap with this extension leads to treasure, outside the cache folders.
    // The folder trap exists so that the path really resolves.
    Write("Temp/trap.meta", R"({"fileVersion":1,"fileExtension":"/../../treasure"})");
    for (const char* file : {"Temp/garbage", "Temp/garbage.png", "Temp/empty", "AssetBundles/broken.mp4", "treasure"}) {
        Write(file, "described by a damaged record");
    }
    for (const char* record : {"Temp/garbage.meta", "AssetBundles/broken.meta", "treasure.meta"}) {
        // The text is cut off in the middle of a key, so it cannot be parsed.
        Write(record, "{\"file");
    }
    Write("Temp/empty.meta", "");
    // Only logo is in the configuration below, so gone/high must disappear, together with its
    // folder.
    for (const std::string name : {"AssetBundles/logo", "AssetBundles/gone/high"}) {
        Write(name + ".png", "1");
        Write(name + ".meta", R"({"fileVersion":1,"fileExtension":".png"})");
    }

    Start(R"({"identifier": "logo", "defaultVariant": {}})");
    EXPECT_TRUE(Core::IsInitialized());
    // A damaged or empty record takes the files of its name along, with or without an extension.
    // The trap folder stays, as only its record is removed.
    EXPECT_THAT(Files("Temp"), ElementsAre("trap", "trap/x", StartsWith("used_"), StartsWith("used_")));
    EXPECT_THAT(Files("AssetBundles"), ElementsAre("logo.meta", "logo.png"));
    // Reading a damaged record outside the cache folders gives nothing and leaves the file beside
    // it alone.
    EXPECT_FALSE(Cache::LoadFileMeta("treasure.meta"));
    EXPECT_TRUE(exists(dataFolder.Path() / "treasure"));
}

TEST_F(AssetsTest, AFileIsDeletedWithItsOwnRecordOnly) {
    Write("Temp/a", "described");
    Write("Temp/a.meta", R"({"fileVersion":1,"fileExtension":""})");
    Write("Temp/a.png", "stray");
    Write("Temp/b.png", "described");
    Write("Temp/b.meta", R"({"fileVersion":1,"fileExtension":".png"})");
    // The record a.meta has an empty extension and so describes Temp/a, not the stray a.png. It
    // must stay, while b.meta describes b.png and goes with it.
    Cache::DeleteFile("Temp/a.png", true);
    Cache::DeleteFile("Temp/b.png", true);
    EXPECT_THAT(Files("Temp"), ElementsAre("a", "a.meta"));
}

}  // namespace Nembril::Assets
