#include "engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <utility>

namespace wisp {

namespace {

constexpr int BytesPerPixel = 4;
/// The filter's weights are eighths of a bit: 256ths of a texel.
constexpr int WeightBits = 8;
constexpr int WholeWeight = 1 << WeightBits;

/// Where a pixel of a side `to` long reads a side `from` long: the texel before its centre, and how far
/// towards the next one, in 256ths.
struct Tap {
    int before = 0;
    int after = 0;
    int weight = 0;
};

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        // In single precision and rounded to the weight, as the renderer's sampler does.
        const float at = (static_cast<float>(i) + 0.5f) / static_cast<float>(to) * static_cast<float>(from);
        const int fixed = static_cast<int>(std::lrint(at * WholeWeight)) - WholeWeight / 2;
        const int before = fixed >> WeightBits;
        taps[static_cast<size_t>(i)] = {std::clamp(before, 0, from - 1), std::clamp(before + 1, 0, from - 1),
                                        fixed & (WholeWeight - 1)};
    }
    return taps;
}

int Mix(int a, int b, int weight) {
    return a + (((b - a) * weight + WholeWeight / 2) >> WeightBits);
}

Image Halved(const Image& image) {
    Image half{std::max(1, image.width / 2), std::max(1, image.height / 2)};
    half.pixels.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height) * BytesPerPixel);
    const std::vector<Tap> across = Taps(image.width, half.width), down = Taps(image.height, half.height);
    const auto row = [&](int y) {
        return image.pixels.data() + static_cast<size_t>(y) * image.width * BytesPerPixel;
    };
    uint8_t* out = half.pixels.data();
    for (const Tap& v : down) {
        const uint8_t *top = row(v.before), *bottom = row(v.after);
        for (const Tap& u : across) {
            const size_t left = static_cast<size_t>(u.before) * BytesPerPixel;
            const size_t right = static_cast<size_t>(u.after) * BytesPerPixel;
            for (size_t channel = 0; channel < BytesPerPixel; ++channel) {
                const int upper = Mix(top[left + channel], top[right + channel], u.weight);
                const int lower = Mix(bottom[left + channel], bottom[right + channel], u.weight);
                *out++ = static_cast<uint8_t>(Mix(upper, lower, v.weight));
            }
        }
    }
    return half;
}

} // namespace

std::vector<Image> SmallerLevels(const Image& image) {
    std::vector<Image> levels;
    for (const Image* last = &image; last->width > 1 || last->height > 1; last = &levels.back())
        levels.push_back(Halved(*last));
    return levels;
}

Texture::Texture(Image image, Filter filter)
    : _filter(filter),
      _hasPixels(!image.pixels.empty()), _changes{.whole = std::make_shared<const Image>(std::move(image))} {}

Texture::Texture(Loader loader, Filter filter)
    : _filter(filter), _hasPixels(true), _source(loader), _loader(std::move(loader)) {}

void Texture::Update(Image image) {
    // The device keeps what it has for an image with no pixels.
    _hasPixels |= !image.pixels.empty();
    _source = nullptr;
    _loader = nullptr;
    _loading = {};
    _decoded = {};
    _changes = {.whole = std::make_shared<const Image>(std::move(image))};
}

void Texture::Update(Loader loader) {
    _hasPixels = true;
    _source = loader;
    _loader = std::move(loader);
    _loading = {};
    _decoded = {};
    _changes = {};
}

void Texture::Update(int x, int y, Image image) {
    _source = nullptr;
    _changes.patches.push_back({x, y, std::move(image)});
}

void Texture::LetGo() {
    if (!CanLetGo())
        return;
    _deviceCopy.reset();
    _loader = _source;
}

Texture::Changes Texture::Prepare(Image image, Filter filter) {
    Changes changes{.whole = std::make_shared<const Image>(std::move(image))};
    if (filter == Filter::Mipmapped)
        changes.levels = SmallerLevels(*changes.whole);
    return changes;
}

Texture::Changes Texture::TakeChanges() {
    // Pieces laid on while the loader ran stay on top of what it made.
    const auto keepPatches = [this](Changes loaded) {
        loaded.patches = std::move(_changes.patches);
        _changes = std::move(loaded);
    };
    if (_loading.valid()) {
        _decoded = {};
        keepPatches(_loading.get());
    } else if (_loader) {
        keepPatches(Prepare(std::exchange(_loader, nullptr)(), _filter));
    } else if (_filter == Filter::Mipmapped && _changes.whole && !_changes.whole->pixels.empty() &&
               _changes.levels.empty() && _changes.patches.empty()) {
        _changes.levels = SmallerLevels(*_changes.whole);
    }
    return std::exchange(_changes, {});
}

void Texture::LoadAhead() {
    if (!_loader)
        return;
    std::promise<std::shared_ptr<const Image>> decoded;
    _decoded = decoded.get_future().share();
    _loading = std::async(std::launch::async, [loader = std::exchange(_loader, nullptr), filter = _filter,
                                               decoded = std::move(decoded)]() mutable {
        Changes changes;
        try {
            changes.whole = std::make_shared<const Image>(loader());
        } catch (...) {
            // The failure is the load's, and shows where its changes are taken.
            decoded.set_value(nullptr);
            throw;
        }
        decoded.set_value(changes.whole);
        if (filter == Filter::Mipmapped)
            changes.levels = SmallerLevels(*changes.whole);
        // The decoder's working memory, freed now, would stay resident in the heap of this thread, which
        // later threads take over; given back here, it costs no frame.
        malloc_trim(0);
        return changes;
    });
}

std::shared_ptr<const Image> Texture::Decoded() const {
    return _decoded.valid() && _decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready
               ? _decoded.get()
               : nullptr;
}

bool Texture::IsLoaded() const {
    return !_loader &&
           (!_loading.valid() || _loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

} // namespace wisp
