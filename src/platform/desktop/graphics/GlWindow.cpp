#include "platform/desktop/graphics/GlWindow.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace wisp {

namespace {

constexpr const char* OffscreenDriver = "offscreen";

[[noreturn]] void ThrowNoDisplay() {
    throw std::runtime_error(std::string("There is no usable display: ") + SDL_GetError());
}

/// Asks that a swap keep the pixels of the frame, which EGL lets a window promise; GLX has no such promise.
/// SDL makes a window through EGL on Wayland, and on X11 when SDL_VIDEO_X11_FORCE_EGL=1: that window is made
/// faster, but the game's first picture comes some 10 ms later, so X11 keeps to GLX.
bool KeepPixelsOnSwap() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE ||
        !eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED))
        return false;
    EGLint behavior = 0;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behavior) &&
           behavior == EGL_BUFFER_PRESERVED;
}

} // namespace

GlWindow::Video::Video(Mode mode) {
    if (mode == Mode::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OffscreenDriver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ThrowNoDisplay();
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, int width, int height, Mode mode)
    : _video(mode), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // Finding no display, SDL falls back to a driver that shows nothing; nobody could play that.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        std::string_view(SDL_GetCurrentVideoDriver()) == OffscreenDriver) {
        SDL_SetError("neither X11 nor Wayland answers");
        ThrowNoDisplay();
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | (mode == Mode::Shown ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags));
    if (!_window)
        ThrowNoDisplay();
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        ThrowNoDisplay();
    // Offscreen, SDL draws into a pixel buffer, which a swap leaves as it is.
    _keepsPixels = mode == Mode::Offscreen || KeepPixelsOnSwap();
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void GlWindow::SetShown(bool shown) {
    (shown ? SDL_ShowWindow : SDL_HideWindow)(_window.get());
    SDL_PumpEvents();
}

} // namespace wisp
