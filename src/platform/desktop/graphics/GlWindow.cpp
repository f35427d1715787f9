#include "platform/desktop/graphics/GlWindow.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_syswm.h>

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

bool HasWord(std::string_view words, std::string_view word) {
    for (size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1))
        if ((at == 0 || words[at - 1] == ' ') &&
            (at + word.size() == words.size() || words[at + word.size()] == ' '))
            return true;
    return false;
}

using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
using QueryExtensions = const char* (*)(Display*, int);
using CurrentDrawable = ::Window (*)();

/// Where a swap does not wait for the display, showing the frame by copying it gives up nothing, and GLX
/// leaves what is drawn as it was after a copy, unlike after a swap. Returns no copier where the window is
/// not a GLX one or its GLX cannot copy.
std::function<void(int, int)> CopierFor(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    const auto current = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!current || !query || !copy || current() != info.info.x11.window)
        return {};
    const char* extensions = query(info.info.x11.display, DefaultScreen(info.info.x11.display));
    if (!extensions || !HasWord(extensions, "GLX_MESA_copy_sub_buffer"))
        return {};
    Display* display = info.info.x11.display;
    const ::Window drawable = info.info.x11.window;
    return [=](int width, int height) { copy(display, drawable, 0, 0, width, height); };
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
    const bool paced = SDL_GL_SetSwapInterval(1) == 0;
    if (mode == Mode::Shown && !paced)
        _copier = CopierFor(_window.get());
    // Offscreen, SDL draws into a pixel buffer, which a swap leaves as it is.
    _keepsPixels = mode == Mode::Offscreen || _copier || KeepPixelsOnSwap();
}

void GlWindow::Present() {
    if (!_copier)
        return SDL_GL_SwapWindow(_window.get());
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    _copier(width, height);
}

void GlWindow::SetShown(bool shown) {
    (shown ? SDL_ShowWindow : SDL_HideWindow)(_window.get());
    SDL_PumpEvents();
}

} // namespace wisp
