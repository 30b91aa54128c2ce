/*
 * Loads every PromoApp in a folder and writes two videos and a banner for each, followed by a JSON
 * catalog of them all. Compositions are built on the main thread, while each app's videos are put
 * together and written on a thread of their own. Generate waits for those threads before it saves
 * the catalog, and any exception ends up in main, which turns it into an exit code.
 */
#include <future>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/core/Files.h"
#include "engine/runtime/Runtime.h"
#include "tools/promo/art/ClipWriter.h"
#include "tools/promo/art/Composition.h"

namespace {

using namespace PromoArt;
namespace fs = std::filesystem;

constexpr glm::ivec2 ClipSize{540, 960};
/// The square video is the part of the clip that begins at this row.
constexpr int SquareTop = 110;
// In layer units; with the scale below, the image is 960 by 150 pixels.
constexpr glm::ivec2 BannerSize{640, 100};
constexpr float BannerScale = 1.5f;

void Save(const fs::path& file, std::string_view bytes) {
    if (const auto error = WriteFileAtomically(file, bytes)) throw fs::filesystem_error("Cannot write", file, error);
}

void WriteClips(const Composition& clip, const fs::path& stem) {
    ClipWriter tall(stem.string() + "-clip.mp4", ClipSize.x, ClipSize.y);
    ClipWriter square(stem.string() + "-square.mp4", ClipSize.x, ClipSize.x);
    // Stops one frame short of ClipSeconds, where PoseAt wraps to the start, so the first frame
    // isn't repeated when the clip loops.
    for (int number = 0; number < ToInt(ClipSeconds) * ClipWriter::FramesPerSecond; ++number) {
        const Bitmap frame = clip.FrameAt(static_cast<float>(number) / ClipWriter::FramesPerSecond);
        tall.Add(frame.Bytes());
        // The square is as wide as the clip, so its rows lie together in memory and need no copy.
        // It starts 110 * 540 * 4 = 237600 bytes in and ends before row 650 of 960.
        square.Add(frame.Bytes() + std::ptrdiff_t{SquareTop} * ClipSize.x * 4);
    }
    tall.Finish();
    square.Finish();
}

void WriteBanner(const PromoApp& app, const fs::path& stem) {
    const Bitmap banner = Composition(app.banner, BannerSize, BannerScale).FrameAt(0.f);
    Texture texture(banner.size.x, banner.size.y);
    texture.Write({banner.Bytes(), banner.pixels.size() * 4});
    Save(stem.string() + "-banner.png", texture.EncodePng());
}

void Generate(const fs::path& source, const fs::path& output) {
    // Declared before the runtime, so that the folder is removed only after the runtime is gone.
    const TemporaryFolder dataFolder;
    const Runtime runtime({.app = {.dataFolder = dataFolder.Path(), .isBatchMode = true}});
    Types::Register<PromoApp>();
    Content::AddFolder(source);
    fs::create_directories(output);

    auto catalog = nlohmann::json::array();
    // If something below throws, destroying these futures waits for their threads, and that
    // happens before the runtime is destroyed.
    std::vector<std::future<void>> clips;
    for (const std::string& name : Content::Names("PromoApp")) {
        const PromoApp& app = Content::Load<PromoApp>(name);
        // The composition is an argument, so it is rasterised here and then moved to the new
        // thread. It still points into `app.clip`, which has to stay loaded until the thread is
        // done.
        clips.push_back(
            std::async(std::launch::async, WriteClips, Composition(app.clip, ClipSize, 1.f), output / name));
        WriteBanner(app, output / name);
        catalog.push_back({{"key", name},
                           {"id", app.id},
                           {"title", app.title},
                           {"slogan", app.slogan},
                           {"tracksImpressions", app.tracksImpressions},
                           {"hasWebsite", app.hasWebsite}});
    }
    // Rethrows what went wrong in a thread, in which case the catalog isn't written.
    for (auto& clip : clips) clip.get();
    // Last, since the build takes it as the sign that everything is there.
    Save(output / "apps.json", catalog.dump(2));
}

}  // namespace

int main(int argumentCount, char** arguments) {
    fs::path source;
    fs::path output;
    CLI::App commandLine("Draws the banners and clips that the promo server hands out.", "tarnwick-promo-art");
    commandLine.add_option("source", source, "The folder that describes the ads")->required();
    commandLine.add_option("output", output, "The folder to write to")->required();
    try {
        commandLine.parse(argumentCount, arguments);
        Generate(source, output);
        return 0;
    } catch (const CLI::Success& request) {
        // Thrown for requests such as --help. It is a std::exception too, so it has to be caught
        // first.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-promo-art: {}\n", error.what());
        return 2;
    }
}
