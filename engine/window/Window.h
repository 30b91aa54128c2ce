#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// The program's window with its OpenGL ES 3.0 context, which is current for as long as it lives. It passes the mouse
/// and real touches on as the finger, and minimising, focus and closing to the runtime.
class Window {
public:
    /// An offscreen one needs no display and only provides the context. Throws `StartupError`.
    Window(const std::string& title, glm::ivec2 size, bool offscreen);

    /// Handles what has happened since the last call and sets the screen's size.
    void Poll();
    /// False offscreen and while minimised.
    bool IsOnShow() const { return !_offscreen && !_minimized; }
    void Present();

    static int SystemMemoryMegabytes();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void SetMinimized(bool minimized);
    Vec2 ToScreen(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _offscreen;
    bool _minimized = false;
};

}  // namespace Engine
