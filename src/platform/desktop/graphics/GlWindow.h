#pragma once

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace wisp {

/// A window whose OpenGL ES 2 context is current for as long as it lives: what a GlDevice needs.
class GlWindow {
public:
    enum class Mode {
        Shown,
        /// Needs no display, and keeps the size that it was made with.
        Offscreen
    };

    /// Throws a std::runtime_error of one line when there is no usable display.
    GlWindow(const std::string& title, int width, int height, Mode mode);

    SDL_Window* Native() const { return _window.get(); }
    /// Whether what has been drawn stays from one frame to the next, so that a frame may draw only what
    /// changed.
    bool KeepsPixels() const { return _keepsPixels; }
    /// Shows the frame that has been drawn: copies it to the screen, where a swap would not wait for the
    /// display anyway, so that it stays to be drawn over.
    void Present();
    /// Puts the window on the screen or takes it off, and returns when the display has been told.
    void SetShown(bool shown);

private:
    struct Video {
        explicit Video(Mode mode);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _keepsPixels = false;
    /// Copies the drawn frame of the given size to the screen, in place of a swap.
    std::function<void(int width, int height)> _copier;
};

} // namespace wisp
