#include "engine/ui/painting/Atlas.h"

#include "engine/core/EngineLog.h"
#include "engine/window/Screen.h"

namespace Engine {
namespace {

/// Small, so that the frame which opens a page does not stall on it. A page of one byte a pixel is as large, as
/// each page that a screenful draws from costs it a draw call.
glm::ivec2 PageSize(PixelFormat format) {
    return format == PixelFormat::Alpha ? glm::ivec2(1024, 512) : glm::ivec2(1024, 256);
}
/// The atlas may hold this many screenfuls of pixels before it starts afresh.
constexpr float MostScreenfuls = 6.f;
constexpr float LeastPixelLimit = 4e6f;
/// A page from which no picture has been asked for in this many frames goes, such as those of a screen left behind.
constexpr int UnusedFrames = 120;

/// A copy with a transparent rim in the edge's own colours, which keeps neighbours and dark fringes out of a filtered
/// picture.
Pixels WithRim(const Pixels& pixels) {
    Pixels padded(pixels.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            const glm::ivec2 own(x - 1, y - 1);
            const glm::ivec2 nearest = glm::clamp(own, glm::ivec2(0), pixels.size - 1);
            glm::u8vec4& pixel = padded.rgba[y * padded.size.x + x];
            pixel = pixels.rgba[nearest.y * pixels.size.x + nearest.x];
            if (own != nearest) pixel.a = 0;
        }
    }
    return padded;
}

void WriteColours(Texture& page, glm::ivec2 corner, const Pixels& padded) {
    page.Write(corner.x - 1, corner.y - 1, padded.size.x, padded.size.y,
               {&padded.rgba.front().r, padded.rgba.size() * sizeof(glm::u8vec4)});
}

AtlasImage ImageAt(const Texture& page, glm::ivec2 corner, glm::ivec2 size, glm::ivec2 origin) {
    const Vec2 pageSize(page.Width(), page.Height());
    return {&page, size, origin, Vec2(corner) / pageSize, Vec2(corner + size) / pageSize};
}

}  // namespace

void Atlas::Run(Phase phase) {
    // The overlay is drawn after the frame's drawing phase.
    if (phase == Phase::Draw) Finish();
    if (phase != Phase::Input) return;
    Finish();
    if (++_frame % (UnusedFrames / 4) == 0) DropUnusedPages();
    float pixels = 0.f;
    for (const Book* book : {&_colored, &_white}) {
        for (const Page& page : book->pages) pixels += float(page.texture->Width() * page.texture->Height());
    }
    if (pixels <= std::max(Screen::Size().x * Screen::Size().y * MostScreenfuls, LeastPixelLimit)) return;
    _images.clear();
    _colored = {};
    _white = {};
}

void Atlas::DropUnusedPages() {
    std::unordered_map<const Texture*, int> lastFrames;
    for (const auto& [key, entry] : _images) {
        int& last = lastFrames[entry.image.texture];
        last = std::max(last, entry.lastFrame);
    }
    const auto isUnused = [&](const Texture* page) {
        const auto last = lastFrames.find(page);
        return last == lastFrames.end() || _frame - last->second > UnusedFrames;
    };
    std::erase_if(_images, [&](const auto& image) { return isUnused(image.second.image.texture); });
    for (Book* book : {&_colored, &_white}) {
        std::erase_if(book->pages, [&](const Page& page) { return isUnused(page.texture.get()); });
    }
}

const AtlasImage& Atlas::GetLater(const Key& key, glm::ivec2 size, std::function<Pixels()> make) {
    if (const auto found = _images.find(key); found != _images.end()) {
        found->second.lastFrame = _frame;
        return found->second.image;
    }
    const auto [page, corner] = Place(_colored, size, PixelFormat::Rgba);
    // One at a time, as each takes threads of its own, and the frame goes on meanwhile.
    std::shared_future<Pixels> before = _pending.empty() ? std::shared_future<Pixels>() : _pending.back().pixels;
    _pending.push_back({page, corner, size, std::async(std::launch::async, [before, make = std::move(make)] {
                            if (before.valid()) before.wait();
                            return make();
                        })});
    return (_images[key] = {ImageAt(*page, corner, size, {}), _frame}).image;
}

void Atlas::Finish() {
    for (Pending& pending : std::exchange(_pending, {})) {
        EngineLog::Guard("Atlas", [&] {
            const Pixels& pixels = pending.pixels.get();
            if (pixels.size != pending.size) throw std::logic_error("A picture came out another size than it said.");
            WriteColours(*pending.page, pending.corner, WithRim(pixels));
        });
    }
}

AtlasImage Atlas::Add(const Pixels& pixels) {
    if (pixels.rgba.empty()) return {};

    const Pixels padded = WithRim(pixels);
    const bool isWhite =
        std::ranges::all_of(pixels.rgba, [](glm::u8vec4 pixel) { return glm::u8vec3(pixel) == glm::u8vec3(255); });
    const auto [page, corner] =
        isWhite ? Place(_white, pixels.size, PixelFormat::Alpha) : Place(_colored, pixels.size, PixelFormat::Rgba);
    if (isWhite) {
        std::vector<std::uint8_t> alpha;
        alpha.reserve(padded.rgba.size());
        for (const glm::u8vec4& pixel : padded.rgba) alpha.push_back(pixel.a);
        page->Write(corner.x - 1, corner.y - 1, padded.size.x, padded.size.y, alpha);
    } else {
        WriteColours(*page, corner, padded);
    }
    return ImageAt(*page, corner, pixels.size, pixels.origin);
}

std::pair<Texture*, glm::ivec2> Atlas::Place(Book& book, glm::ivec2 size, PixelFormat format) {
    // Each box goes as high up on the pages as it fits, so that pictures of all sizes share the rows.
    const glm::ivec2 box = size + 2;
    Page* best = nullptr;
    std::pair<std::size_t, int> bestPlace;
    for (Page& page : book.pages) {
        const auto place = HighestPlace(page, box);
        if (place && (!best || place->second < bestPlace.second)) std::tie(best, bestPlace) = std::pair(&page, *place);
    }
    if (!best) {
        const glm::ivec2 pageSize = glm::max(box, PageSize(format));
        best = &book.pages.emplace_back(std::make_unique<Texture>(pageSize.x, pageSize.y, format),
                                        std::vector{Skyline{0, 0, pageSize.x}});
        best->texture->SetOnlyDrawn(true);
        bestPlace = {0, 0};
    }
    const glm::ivec2 rim(best->skyline[bestPlace.first].x, bestPlace.second);
    Take(*best, bestPlace.first, bestPlace.second, box);
    return {best->texture.get(), rim + 1};
}

std::optional<std::pair<std::size_t, int>> Atlas::HighestPlace(const Page& page, glm::ivec2 size) {
    const std::vector<Skyline>& skyline = page.skyline;
    std::optional<std::pair<std::size_t, int>> highest;
    for (std::size_t first = 0; first < skyline.size(); ++first) {
        const int left = skyline[first].x;
        if (left + size.x > page.texture->Width()) break;
        int top = 0;
        for (std::size_t under = first; under < skyline.size() && skyline[under].x < left + size.x; ++under) {
            top = std::max(top, skyline[under].top);
        }
        const bool fits = top + size.y <= page.texture->Height();
        if (fits && (!highest || top < highest->second)) highest = {first, top};
    }
    return highest;
}

void Atlas::Take(Page& page, std::size_t first, int top, glm::ivec2 size) {
    std::vector<Skyline>& skyline = page.skyline;
    const int left = skyline[first].x;
    const int right = left + size.x;
    // The segments under the box give way to it; the last of them may stick out on the right.
    auto after = skyline.begin() + std::ptrdiff_t(first);
    while (after != skyline.end() && after->x + after->width <= right) ++after;
    if (after != skyline.end() && after->x < right) {
        after->width -= right - after->x;
        after->x = right;
    }
    const auto placed = skyline.insert(skyline.erase(skyline.begin() + std::ptrdiff_t(first), after),
                                       Skyline{left, top + size.y, size.x});
    // Neighbours at one height become one, which keeps the line short.
    if (const auto next = placed + 1; next != skyline.end() && next->top == placed->top) {
        placed->width += next->width;
        skyline.erase(next);
    }
    if (placed != skyline.begin() && std::prev(placed)->top == placed->top) {
        std::prev(placed)->width += placed->width;
        skyline.erase(placed);
    }
}

}  // namespace Engine
