#include "engine/ui/painting/Atlas.h"

#include "engine/window/Screen.h"

namespace Engine {
namespace {

/// Low, so that the frame which opens a page does not stall on it.
constexpr glm::ivec2 PageSize(1024, 256);
/// The atlas may hold this many screenfuls of pixels before it starts afresh.
constexpr float MostScreenfuls = 6.f;
constexpr float LeastPixelLimit = 4e6f;

}  // namespace

void Atlas::Run(Phase phase) {
    if (phase != Phase::Input) return;
    float pixels = 0.f;
    for (const Book* book : {&_colored, &_white}) {
        for (const Page& page : book->pages) pixels += float(page.texture->Width() * page.texture->Height());
    }
    if (pixels <= std::max(Screen::Size().x * Screen::Size().y * MostScreenfuls, LeastPixelLimit)) return;
    _images.clear();
    _colored = {};
    _white = {};
}

AtlasImage Atlas::Add(const Pixels& pixels) {
    if (pixels.rgba.empty()) return {};

    // A transparent rim in the edge's own colours keeps neighbours and dark fringes out of a filtered picture.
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

    const bool isWhite =
        std::ranges::all_of(pixels.rgba, [](glm::u8vec4 pixel) { return glm::u8vec3(pixel) == glm::u8vec3(255); });
    Shelf& shelf = isWhite ? ShelfFor(_white, padded.size, PixelFormat::Alpha)
                           : ShelfFor(_colored, padded.size, PixelFormat::Rgba);
    const glm::ivec2 corner = shelf.free;
    shelf.free.x += padded.size.x;
    if (isWhite) {
        std::vector<std::uint8_t> alpha;
        alpha.reserve(padded.rgba.size());
        for (const glm::u8vec4& pixel : padded.rgba) alpha.push_back(pixel.a);
        shelf.page->Write(corner.x, corner.y, padded.size.x, padded.size.y, alpha);
    } else {
        shelf.page->Write(corner.x, corner.y, padded.size.x, padded.size.y,
                          {&padded.rgba.front().r, padded.rgba.size() * sizeof(glm::u8vec4)});
    }
    const Vec2 page(shelf.page->Width(), shelf.page->Height());
    return {shelf.page, pixels.size, pixels.origin, Vec2(corner + 1) / page, Vec2(corner + 1 + pixels.size) / page};
}

Atlas::Shelf& Atlas::ShelfFor(Book& book, glm::ivec2 size, PixelFormat format) {
    const int height = (size.y + 7) / 8 * 8;
    for (Shelf& shelf : book.shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.free.x + size.x <= shelf.page->Width()) return shelf;
    }
    // A new shelf goes on the first page with room for it, as shelves of many heights leave rows free on each.
    auto page = std::ranges::find_if(book.pages, [&](const Page& candidate) {
        return candidate.freeRow + height <= candidate.texture->Height() && size.x <= candidate.texture->Width();
    });
    if (page == book.pages.end()) {
        const glm::ivec2 pageSize = glm::max(size, glm::ivec2(PageSize.x, std::max(height, PageSize.y)));
        page = book.pages.insert(page, {std::make_unique<Texture>(pageSize.x, pageSize.y, format)});
    }
    return book.shelves.emplace_back(page->texture.get(),
                                     glm::ivec2(0, std::exchange(page->freeRow, page->freeRow + height)), height);
}

}  // namespace Engine
