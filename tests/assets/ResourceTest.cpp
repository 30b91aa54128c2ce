/*
 * Checks how configured resources are found, downloaded and loaded as textures or bundles, and how
 * these requests end when they are canceled, fail or are cut off by a stop. A variant can come
 * from the cache, from a packaged copy, from the path it was formerly stored at, or from the
 * server. Each source gets a picture of a different width, so the width of the loaded texture
 * tells which one was used. Requests report through an ended callback, which runs twice for a
 * canceled load.
 */
#include <zip.h>

#include "engine/core/MainThread.h"
#include "engine/ui/widgets/Panel.h"
#include "framework/app/Application.h"
#include "tests/assets/AssetsTest.h"

namespace Nembril::Assets {
namespace {

using namespace AssetsRequestStatusCode;

// Both variants name the same packaged file, but only high requires version 2. The order low, high
// matters when both are default variants.
constexpr const char* Logo = R"({"identifier": "logo", "variants": [
    {"identifier": "low", "serverRelativePath": "/low.png", "streamingAssetsPath": "logo.png"},
    {"identifier": "high", "serverRelativePath": "high.png", "requiredVersion": 2, "streamingAssetsPath": "logo.png"}]})";
// The resourceName is the word that WinterBundle writes as its archive comment.
constexpr const char* Pack =
    R"({"identifier": "pack", "defaultVariant": {"serverRelativePath": "pack.zip", "resourceName": "winter"}})";

std::string Png(int width) {
    return Texture(width, 1).EncodePng();
}

std::string WinterBundle() {
    // libzip does not copy this buffer and reads it only in zip_close, so the text must stay valid
    // until then.
    constexpr std::string_view Text = "PanelStyle Frost: {radius: 12}\n";
    const TemporaryFolder folder;
    const auto file = folder.Path() / "bundle.zip";
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    zip_file_add(zip, "ui/styles.yaml", zip_source_buffer(zip, Text.data(), Text.size(), 0), 0);
    // The 6 is the length of the word and has to change with it.
    zip_set_archive_comment(zip, "winter", 6);
    zip_close(zip);
    return ReadFile(file).value();
}

}  // namespace

TEST_F(AssetsTest, TheResourcesOwnOrderPicksAmongTheDefaultVariants) {
    Start(Logo);
    // Names are case sensitive, so "Logo" does not find "logo".
    EXPECT_THAT([] { Service().GetCachedResourcePath("Logo"); },
                ThrowsMessage<std::invalid_argument>("Could not find resource named \"Logo\" in Assets config."));
    // The resource has no default variant yet, so its bare name is not enough.
    EXPECT_THROW(Service().GetCachedResourcePath("logo"), std::invalid_argument);
    EXPECT_THROW(Service().GetCachedResourcePath({"logo", "huge"}), std::invalid_argument);
    // High is added first, yet low is picked, because the resource lists it first.
    Service().AddDefaultVariant("high");
    Service().AddDefaultVariant("low");
    EXPECT_THAT(Service().GetCachedResourcePath("logo"), EndsWith("AssetBundles/logo/low"));
}

TEST_F(AssetsTest, AVariantIsDownloadedOnceAtATimeAndFoundAgainThroughItsRecord) {
    Start(Logo);
    server.Serve("/high.png", Png(7), "image/png");
    const ResourceName high("logo", "high");
    Outcome first, second;
    Service().DownloadResource(high, Into(first));
    const auto request = Service().GetCurrentDownloadRequest(high);
    // No frame has run since the first request, so that one is still in flight and this one is
    // refused within the call.
    Service().DownloadResource(high, Into(second));
    EXPECT_EQ(second.status, AlreadyDownloading);
    EXPECT_EQ(Service().LoadTexture(high)->StatusCode(), AlreadyDownloading);
    // The refused download and the refused load leave one error between them.
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    Await(first);
    EXPECT_TRUE(request->IsSuccessful());
    EXPECT_FALSE(Service().IsDownloadingResource(high));

    // The new run knows the file only through its record, which also gives back its extension.
    Start(Logo);
    EXPECT_EQ(Service().GetCachedResourcePath(high), first.path);
    int width = 0;
    Service().LoadTexture(high, {.ended = [&](ITextureRequest& load) { width = load.LoadedTexture->Width(); }});
    // The texture is there without running a frame, because a cached file is loaded within the
    // call.
    EXPECT_EQ(width, 7);
    EXPECT_EQ(server.Count("/high.png"), 1);
    Service().DeleteCachedResource(high);
    EXPECT_FALSE(exists(dataFolder.Path() / "AssetBundles"));
}

TEST_F(AssetsTest, APackagedCopyOrOneAtTheFormerPathSavesTheDownload) {
    Start(Logo);
    Write(Application::StreamingAssetsPath + "/logo.png", Png(3));
    EXPECT_TRUE(Service().IsResourceUpToDate({"logo", "low"}));
    EXPECT_EQ(Service().LoadTexture({"logo", "low"})->LoadedTexture->Width(), 3);
    // The same packaged file serves low but not high, which asks for version 2.
    EXPECT_FALSE(Service().IsResourceUpToDate({"logo", "high"}));

    // The current path holds version 1, which is too old, and the former path holds version 2.
    // Width 5 shows that the former one is used.
    Write("AssetBundles/logo/high", Png(4));
    Write("AssetBundles/logo/high.meta", R"({"fileVersion":1})");
    Write("AssetBundles/high.png", Png(5));
    Write("AssetBundles/high.png.meta", R"({"fileVersion":2})");
    EXPECT_EQ(Service().LoadTexture({"logo", "high"})->LoadedTexture->Width(), 5);
    // The file and its record have moved to the current path, and nothing is left at the former
    // one.
    EXPECT_THAT(Files("AssetBundles"), ElementsAre("logo", "logo/high", "logo/high.meta"));
}

TEST_F(AssetsTest, AFileAtTheFormerPathThatCannotBeMovedIsDownloadedAnew) {
    Start(Logo);
    // The record high.png.meta adds .png to its base path, so its file is high.png.png.
    Write("AssetBundles/high.png.png", Png(5));
    Write("AssetBundles/high.png.meta", R"({"fileVersion":2,"fileExtension":".png"})");
    // A folder with the target's name blocks the move, so the load has to fall back on the server.
    // Width 6 proves that it did.
    Write("AssetBundles/logo/high.png/in the way", "");
    server.Serve("/high.png", Png(6));
    const auto load = Service().LoadTexture({"logo", "high"});
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    ASSERT_TRUE(load->LoadedTexture);
    EXPECT_EQ(load->LoadedTexture->Width(), 6);
}

TEST_F(AssetsTest, ACanceledLoadEndsAtOnceAndAgainWithItsDownload) {
    server.Hold();
    std::vector<int> statuses;
    const auto note = [&](ITextureRequest& load) { statuses.push_back(load.StatusCode()); };
    // Canceling calls ended at once, and the download calls it again when it stops, so a callback
    // must cope with two calls.
    Service().LoadTemporaryTexture(server.Url("/slow"), 1, {.ended = note})->CancelDownload();
    EXPECT_THAT(statuses, ElementsAre(ClientClosedRequest));
    EXPECT_TRUE(RunUntil([&] { return statuses.size() == 2; }));
    EXPECT_THAT(statuses, ElementsAre(ClientClosedRequest, WebRequestCanceled));
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    server.Release();
    statuses.clear();
    const auto late = Service().LoadTemporaryTexture(server.Serve("/done", Png(6), "image/png"), 1, {.ended = note});
    // This waits without running frames, so the download is finished but the main thread has not
    // heard of it yet. Canceling then still ends in Success, with a usable texture.
    ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(10)));
    late->CancelDownload();
    EXPECT_TRUE(RunUntil([&] { return statuses.size() == 2; }));
    EXPECT_THAT(statuses, ElementsAre(ClientClosedRequest, Success));
    ASSERT_TRUE(late->LoadedTexture);
    EXPECT_EQ(late->LoadedTexture->Width(), 6);
}

TEST_F(AssetsTest, AStopEndsEveryDownloadInFlightWhileTheServiceIsStillThere) {
    // While the server is held, all three requests are sure to be in flight at the stop.
    server.Hold();
    std::map<std::string, std::vector<int>> endings;
    const auto note = [&](const char* what, int status) {
        // Every ending must arrive on the main thread and before the service is gone, since
        // callbacks may use it.
        EXPECT_TRUE(MainThread::IsCurrent() && Core::Assets());
        endings[what].push_back(status);
    };
    Service().DownloadTemporaryResource(server.Url("/plain"), 1,
                                        {.succeeded = [&](auto& done) { note("plain", done.StatusCode()); },
                                         .failed = [&](auto* failed) { note("plain", failed->StatusCode()); }});
    Service().LoadTemporaryTexture(server.Url("/picture"), 1,
                                   {.ended = [&](ITextureRequest& load) { note("texture", load.StatusCode()); }});
    Service().LoadTemporaryBundle(server.Url("/bundle"), 1,
                                  {.ended = [&](IBundleRequest& load) { note("bundle", load.StatusCode()); }});
    Core::Deinitialize();
    // Answers let through after the stop must not add endings, and the frames give them the chance
    // to.
    server.Release();
    RunFrames(3);
    const std::vector<int> canceledLoad{ClientClosedRequest, WebRequestCanceled};
    EXPECT_EQ(endings, (std::map<std::string, std::vector<int>>{
                           {"bundle", canceledLoad}, {"plain", {WebRequestCanceled}}, {"texture", canceledLoad}}));
    // The partial files may go a little later than the endings, so this waits for them.
    EXPECT_TRUE(RunUntil([&] { return Files("Temp").empty(); }));
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(AssetsTest, AFileThatIsNeitherPictureNorBundleFailsToLoad) {
    // The download itself succeeds, and only reading the file as a picture or a bundle fails.
    const std::string url = server.Serve("/junk", "junk", "image/png");
    const std::shared_ptr<IAssetRequest> loads[]{Service().LoadTemporaryTexture(url, 1),
                                                 Service().LoadTemporaryBundle(url, 1)};
    for (const auto& load : loads) {
        ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
        EXPECT_EQ(load->StatusCode(), ResourceLoadFailed);
    }
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(AssetsTest, ABundleIsLoadedOnceAndThenHandedOutFromMemory) {
    Start(Pack);
    const std::string url = server.Serve("/pack.zip", WinterBundle(), "application/zip");
    const auto load = Service().LoadBundle("pack");
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    const Ref<PanelStyle> style = load->Bundle->LoadAsset<PanelStyle>("Frost");
    EXPECT_EQ(style->radius, 12.f);
    // The second request already has its bundle when the call returns, and it is the same object.
    EXPECT_EQ(Service().LoadBundle("pack")->Bundle, load->Bundle);

    // This is the same archive from another address. It is downloaded but refused, because its
    // content is already loaded.
    const auto twice = Service().LoadTemporaryBundle(url, 1);
    ASSERT_TRUE(RunUntil([&] { return twice->IsDone(); }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has not been loaded already")));
    // Unloading with false keeps the assets that were handed out: the style remains, while the
    // reference to the bundle becomes empty.
    load->Bundle->Unload(false);
    EXPECT_TRUE(style && !load->Bundle);
}

TEST_F(AssetsTest, ABundleLoadThatTheStopCutsShortFails) {
    const std::string url = server.Serve("/pack.zip", WinterBundle(), "application/zip");
    // With the file cached beforehand, the stop interrupts the loading and not a download, so the
    // status is ResourceLoadFailed and not WebRequestCanceled.
    Download(url);
    const auto load = Service().LoadTemporaryBundle(url, 1);
    Core::Deinitialize();
    RunFrames(3);
    EXPECT_TRUE(load->IsDone() && !load->IsSuccessful());
    EXPECT_EQ(load->StatusCode(), ResourceLoadFailed);
    // The interrupted load must not leave a bundle behind in memory.
    EXPECT_THAT(AssetBundle::AllLoaded(), IsEmpty());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace Nembril::Assets
