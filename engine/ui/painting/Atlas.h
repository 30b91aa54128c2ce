#pragma once

#include <functional>
#include <future>
#include <map>

#include "engine/rendering/Texture.h"
#include "engine/runtime/Module.h"

namespace Engine {

/// A small picture with straight alpha, top row first. It starts white and transparent.
struct Pixels {
    explicit Pixels(glm::ivec2 size, glm::ivec2 origin = {})
        : size(size), origin(origin), rgba(std::size_t(size.x * size.y), {255, 255, 255, 0}) {}

    glm::ivec2 size;
    glm::ivec2 origin;  ///< Carried along for whoever places the picture.
    std::vector<glm::u8vec4> rgba;
};

/// A part of a texture.
struct AtlasImage {
    static AtlasImage Whole(const Texture& texture) { return {&texture, {texture.Width(), texture.Height()}}; }

    const Texture* texture = nullptr;
    glm::ivec2 size{0};
    glm::ivec2 origin{0};
    Vec2 uvTopLeft{0.f};
    Vec2 uvBottomRight{1.f};
};

/// Keeps the glyphs, corners and icons that have been drawn, packed into a few textures so that a screenful takes few
/// draw calls. Pictures that are white throughout, such as glyphs and masks, go on pages of one byte a pixel. What it
/// hands out holds until the end of the frame: a page from which no picture has been asked for a while goes, and when
/// it grows too large it starts afresh. Its pages are only drawn, so with graphics their pixels are on the graphics
/// device alone.
class Atlas final : public Module {
public:
    /// What was drawn, and whatever tells its variants apart.
    struct Key {
        const void* source = nullptr;
        int first = 0;
        int second = 0;
        int third = 0;
        auto operator<=>(const Key&) const = default;
    };

    template <class Make>
    const AtlasImage& Get(const Key& key, Make make) {
        auto found = _images.find(key);
        if (found == _images.end()) found = _images.emplace(key, Entry{Add(make())}).first;
        found->second.lastFrame = _frame;
        return found->second.image;
    }

    /// As `Get`, for a coloured picture of a known size that takes long to make. It is made on another thread while
    /// the frame goes on, and is in place before the frame's overlay is drawn; a picture of another size is a fault.
    const AtlasImage& GetLater(const Key& key, glm::ivec2 size, std::function<Pixels()> make);

private:
    /// Columns `x` up to `x + width` of a page are taken down to row `top`.
    struct Skyline {
        int x;
        int top;
        int width;
    };
    struct Page {
        std::unique_ptr<Texture> texture;
        /// From left to right, across the page.
        std::vector<Skyline> skyline;
    };
    /// The pages of one pixel format.
    struct Book {
        std::vector<Page> pages;
    };

    struct Entry {
        AtlasImage image;
        int lastFrame = 0;  ///< In which it was last asked for.
    };
    /// A picture being made, and where it goes.
    struct Pending {
        Texture* page;
        glm::ivec2 corner;
        glm::ivec2 size;
        std::shared_future<Pixels> pixels;
    };

    void Run(Phase phase) override;
    /// Puts in place whatever is still being made.
    void Finish();
    void DropUnusedPages();
    AtlasImage Add(const Pixels& pixels);
    /// Room for a picture of the given size and its rim; the picture's own corner is one pixel in.
    static std::pair<Texture*, glm::ivec2> Place(Book& book, glm::ivec2 size, PixelFormat format);
    /// The highest place on the page for a box of this size: the segment at its left end, and the row of its top.
    static std::optional<std::pair<std::size_t, int>> HighestPlace(const Page& page, glm::ivec2 size);
    static void Take(Page& page, std::size_t first, int top, glm::ivec2 size);

    std::map<Key, Entry> _images;
    int _frame = 0;
    Book _colored;
    Book _white;
    std::vector<Pending> _pending;
};

}  // namespace Engine
