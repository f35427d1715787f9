/*
 * Draws one part of a picture by itself and trims the result to what shows. CutOut isolates the
 * part as SVG text, and Draw renders that through a Window, which it widens until no ink is cut
 * off. Trim then moves the result from the window's pixels back to the picture's coordinates.
 * Render errors are turned into errors that name the part's place in the source.
 */
#include "Cutout.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <bit>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace wisp {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* pointer) const { Release(pointer); }
};

template <class T, auto Release>
using Held = std::unique_ptr<T, Releaser<Release>>;

// Takes over the GError: the base class copies the message first, then the error is freed. A null
// error is allowed and gives the general text.
class RenderError : public std::runtime_error {
public:
    explicit RenderError(GError* error) : std::runtime_error(error ? error->message : "cannot be drawn") {
        g_clear_error(&error);
    }
};

/// A window on an isolated part. The renderer's scratch layers are as large as its viewport, so the
/// window keeps a small part of a long street cheap.
class Window {
public:
    Window(const std::string& content, const Box& box) : _box(box) {
        // The size equals the viewBox, so one unit is one pixel at zoom 1, and the box's left top
        // corner becomes pixel 0, 0.
        const std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {1} {2} {3}" width="{2}" height="{3}">{4}</svg>)",
            box.left, box.top, box.Width(), box.Height(), content);
        GError* error = nullptr;
        _handle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
        if (!_handle)
            throw RenderError(error);
    }

    /// Takes no account of clipping, which makes the ink smaller, nor of filters, which may make it larger.
    Box EstimateInk() const {
        const RsvgRectangle viewport = Viewport(1);
        RsvgRectangle ink{};
        GError* error = nullptr;
        if (!rsvg_handle_get_geometry_for_layer(_handle.get(), nullptr, &viewport, &ink, nullptr, &error))
            throw RenderError(error);
        // Rounded outwards, so that pixels covered in part are kept: ink from 2.3 with a width of
        // 4.1 gives 2 to 7.
        const Box box{static_cast<int>(std::floor(ink.x)), static_cast<int>(std::floor(ink.y)),
                      static_cast<int>(std::ceil(ink.x + ink.width)),
                      static_cast<int>(std::ceil(ink.y + ink.height))};
        return box.Moved(_box.left, _box.top);
    }

    Image Render(int zoom) const {
        Image image = BlankImage(_box.Width() * zoom, _box.Height() * zoom);
        // The surface draws straight into the image's memory and owns none of it, so the image is
        // declared first and outlives it.
        const Held<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            image.pixels.data(), CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
        const Held<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
        const RsvgRectangle viewport = Viewport(zoom);
        GError* error = nullptr;
        if (!rsvg_handle_render_document(_handle.get(), context.get(), &viewport, &error))
            throw RenderError(error);
        // Finishing completes any pending drawing, so it must come before the bytes are changed
        // directly.
        cairo_surface_finish(surface.get());

        static_assert(std::endian::native == std::endian::little, "Cairo's bytes are taken to be blue first");
        for (size_t i = 0; i < image.pixels.size(); i += 4)
            std::swap(image.pixels[i], image.pixels[i + 2]);
        return image;
    }

private:
    RsvgRectangle Viewport(double zoom) const { return {0, 0, _box.Width() * zoom, _box.Height() * zoom}; }

    Box _box;
    Held<RsvgHandle, g_object_unref> _handle;
};

Cutout Trim(const Image& image, const Box& ink, const Box& window, float density) {
    // One whole pixel of the 1x set.
    const int margin = static_cast<int>(std::ceil(2 / density));
    const Box bounds = WithSoftMargins(image, ink, margin);
    return {Crop(image, bounds), bounds.Moved(window.left, window.top), ink.Moved(window.left, window.top)};
}

Cutout Draw(const std::string& content, const Box& viewBox, float density) {
    constexpr int FirstSlack = 4, Growth = 4;
    const Box estimate = Window(content, viewBox).EstimateInk();
    // The slack goes 4, 16, 64 and so on. The loop ends at the latest when the window covers the
    // whole viewBox, since the ink's test box is cut to the viewBox as well.
    for (int slack = FirstSlack;; slack *= Growth) {
        const Box window = estimate.Grown(slack).Within(viewBox);
        if (window.IsEmpty())
            return {};
        const Image image = Window(content, window).Render(1);
        const Box ink = InkBounds(image);
        if (ink.IsEmpty())
            return {};
        // Ink that touches the window's edge may go on beyond it, as a blur does.
        if (!window.Contains(ink.Moved(window.left, window.top).Grown(1).Within(viewBox)))
            continue;
        Cutout cutout = Trim(image, ink, window, density);
        // The image so far has one pixel per unit, which is enough up to a density of 1. A density
        // of 1.5 is drawn again at zoom 2, while bounds and ink stay in the picture's units.
        if (density > 1)
            cutout.image = Window(content, cutout.bounds).Render(static_cast<int>(std::ceil(density)));
        return cutout;
    }
}

} // namespace

Cutout CutOut(const Drawing& drawing, const Drawing::Part& part) {
    try {
        return part.hasShapes ? Draw(drawing.Isolate(part), drawing.ViewBox(), part.density) : Cutout{};
    } catch (const RenderError& error) {
        // Fail always throws, so no return is needed after it.
        drawing.Fail(part.node, error.what());
    }
}

} // namespace wisp
