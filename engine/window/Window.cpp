/*
 * Opens SDL's video system, a window and an OpenGL ES context in that order, and the order of the
 * members closes them in reverse. Poll drains the event queue, turns events into calls on the
 * input and the runtime, and then refreshes the screen's size. Offscreen, Poll does nothing and
 * the screen keeps the size that was asked for.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/window/Screen.h"

namespace Engine {
namespace {

constexpr int TitleBarAllowance = 48;

/// Left to itself, SDL would fall back on a driver that shows nothing.
std::string DisplayDrivers() {
    // SDL_getenv gives null for an unset variable; here unset and empty count as the same.
    const auto variable = [](const char* name) { return std::string(SDL_getenv(name) ? SDL_getenv(name) : ""); };
    if (const std::string chosen = variable("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
    // SDL tries the drivers in this order, so Wayland itself is used only if X11 cannot be opened.
    if (!variable("WAYLAND_DISPLAY").empty()) return "x11,wayland";
    if (!variable("DISPLAY").empty()) return "x11";
    throw StartupError("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
}

glm::ivec2 FitToDisplay(glm::ivec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const Vec2 room = Vec2(usable.w, usable.h - TitleBarAllowance) / Vec2(size);
    // One factor for both sides keeps the proportions. With 1366 by 720 usable, 672 is left below
    // the title bar, so 540 by 960 shrinks by 0.7 to 378 by 672.
    return glm::max(Vec2(size) * std::min({room.x, room.y, 1.f}), 1.f);
}

[[noreturn]] void Fail(std::string_view what) {
    throw StartupError(fmt::format("{}: {}", what, SDL_GetError()));
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // Without the override priority, an environment variable for the driver would win over the
    // hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers().c_str(),
                            SDL_HINT_OVERRIDE);
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that focuses the window also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Touches arrive as mouse events too, the only pointer events that Handle looks at.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("The display cannot be opened");
}

Window::Video::~Video() {
    SDL_Quit();
}

// The handles start out null with their deleters in place, so a failure halfway through releases
// whatever has been opened by then.
Window::Window(const std::string& title, glm::ivec2 size, bool offscreen)
    : _video(offscreen),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext),
      _offscreen(offscreen) {
    // The attributes have to be set before the window is created, because its pixel format is
    // chosen from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The cheapest quality draws its scene straight onto the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    if (!offscreen) size = FitToDisplay(size);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) Fail("The window cannot be opened");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    // Makes the swap in Present wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();

    // On a dense display the drawable has more pixels than the window has units: 540 by 960 units
    // at double density are 1080 by 1920 pixels.
    if (!offscreen) SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    Screen::SetSize(size.x, size.y);
}

void Window::Poll() {
    if (_offscreen) return;
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    Screen::SetSize(size.x, size.y);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Runtime::RequestQuit(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Press(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: Input::Move(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Lift();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: SetMinimized(true); break;
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED: SetMinimized(false); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: Runtime::Current().SetFocused(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The button may be released over another window, so the finger is lifted here
                    // rather than left pressed.
                    Input::Lift();
                    Runtime::Current().SetFocused(false);
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

void Window::SetMinimized(bool minimized) {
    _minimized = minimized;
    Runtime::Current().SetPaused(minimized);
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // SDL counts y from the top in window units. In a window of 540 by 960 with 1080 by 1920
    // pixels, a click at (270, 240) becomes (540, 1440). The maximum avoids a division by zero.
    return Vec2(x, size.y - y) * Screen::Size() / Vec2(glm::max(size, 1));
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

int Window::SystemMemoryMegabytes() {
    return SDL_GetSystemRAM();
}

}  // namespace Engine

#if __has_feature(address_sanitizer)
// What SDL's message bus and the graphics driver keep for good is no leak of ours. The driver stays loaded, since its
// memory would otherwise look abandoned.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// Reports success to the caller.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
