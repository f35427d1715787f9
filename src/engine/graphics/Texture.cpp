#include "engine/graphics/Texture.h"

#include "engine/base/Heap.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace wisp {

namespace {

constexpr int BytesPerPixel = 4;
/// A larger image arrives on the device in several steps, so its smaller levels wait for it to arrive and
/// it is given back as they are made; a smaller one has its levels made at once.
constexpr size_t MostBytesLevelledAtOnce = 4 << 20;
/// How many rows of a level are made between telling which rows of the last are read no more.
constexpr int RowsBetweenReports = 32;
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

Image Halved(const Image& image, const std::function<void(int rows)>& read) {
    Image half{std::max(1, image.width / 2), std::max(1, image.height / 2)};
    const size_t halfRowBytes = static_cast<size_t>(half.width) * BytesPerPixel;
    // Grown a row at a time, the level takes memory only as it is made, while the rows that it has read
    // may be given back.
    half.pixels.reserve(halfRowBytes * static_cast<size_t>(half.height));
    const std::vector<Tap> across = Taps(image.width, half.width), down = Taps(image.height, half.height);
    const auto row = [&](int y) {
        return image.pixels.data() + static_cast<size_t>(y) * image.width * BytesPerPixel;
    };
    for (size_t y = 0; y < down.size(); ++y) {
        // The taps go down the image, so the rows above the next one's are read no more.
        if (read && y > 0 && y % RowsBetweenReports == 0)
            read(down[y].before);
        half.pixels.resize(half.pixels.size() + halfRowBytes);
        uint8_t* out = half.pixels.data() + y * halfRowBytes;
        const Tap& v = down[y];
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
    if (read)
        read(image.height);
    return half;
}

/// Gives the whole pages of memory among an image's bytes [from, to) back to the system, which reads them
/// as zeros from then on, and says up to where it has given back: the page that `to` falls in stays.
size_t GiveBack(const Image& image, size_t from, size_t to) {
    static const auto pageBytes = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(image.pixels.data());
    const uintptr_t first = (start + from + pageBytes - 1) & ~(pageBytes - 1);
    const uintptr_t last = (start + to) & ~(pageBytes - 1);
    if (last <= first)
        return from;
    // The pixels are the image's own; only the pages wholly among them go.
    madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    return last - start;
}

} // namespace

std::vector<Image> SmallerLevels(const Image& image, const std::function<void(int rows)>& read) {
    std::vector<Image> levels;
    for (const Image* last = &image; last->width > 1 || last->height > 1; last = &levels.back())
        levels.push_back(Halved(*last, levels.empty() ? read : nullptr));
    if (levels.empty() && read)
        read(image.height);
    return levels;
}

struct Texture::Arrival {
    /// Until the device holds all the rows, or the changes are wanted whole, or not at all. Says whether
    /// they are still wanted.
    bool AwaitRows(int rows) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return rowsOnDevice >= rows || released; });
        return !abandoned;
    }

    int RowsOnDevice() {
        const std::scoped_lock lock(mutex);
        return rowsOnDevice;
    }

    void Arrived(int rows) {
        {
            const std::scoped_lock lock(mutex);
            rowsOnDevice = std::max(rowsOnDevice, rows);
        }
        changed.notify_all();
    }

    void Release(bool wanted) {
        {
            const std::scoped_lock lock(mutex);
            released = true;
            abandoned = !wanted;
        }
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    int rowsOnDevice = 0;
    bool released = false;
    bool abandoned = false;
};

Texture::Texture(Image image, Filter filter)
    : _filter(filter),
      _hasPixels(!image.pixels.empty()), _changes{.whole = std::make_shared<const Image>(std::move(image))} {}

Texture::Texture(Loader loader, Filter filter)
    : _filter(filter), _hasPixels(true), _source(loader), _loader(std::move(loader)) {}

Texture::~Texture() {
    // A load ahead may be waiting for the device, and its end is waited for.
    if (_arrival)
        _arrival->Release(false);
}

void Texture::Update(Image image) {
    Update(std::make_shared<const Image>(std::move(image)));
}

void Texture::Update(std::shared_ptr<const Image> image) {
    if (const auto arrival = std::exchange(_arrival, nullptr))
        arrival->Release(false);
    // The device keeps what it has for an image with no pixels.
    _hasPixels |= !image->pixels.empty();
    _source = nullptr;
    _loader = nullptr;
    _loading = {};
    _decoded = {};
    _changes = {.whole = std::move(image)};
}

void Texture::Update(Loader loader) {
    if (const auto arrival = std::exchange(_arrival, nullptr))
        arrival->Release(false);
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
        if (const auto arrival = std::exchange(_arrival, nullptr))
            arrival->Release(true);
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
    _arrival = std::make_shared<Arrival>();
    _loading = std::async(std::launch::async, [loader = std::exchange(_loader, nullptr), filter = _filter,
                                               decoded = std::move(decoded), arrival = _arrival]() mutable {
        Changes changes;
        try {
            changes.whole = std::make_shared<const Image>(loader());
        } catch (...) {
            // The failure is the load's, and shows where its changes are taken.
            decoded.set_value(nullptr);
            throw;
        }
        decoded.set_value(changes.whole);
        const Image& whole = *changes.whole;
        if (filter == Filter::Mipmapped && whole.pixels.size() <= MostBytesLevelledAtOnce) {
            changes.levels = SmallerLevels(whole);
        } else if (filter == Filter::Mipmapped) {
            // Made now, the levels would lie beside the image and the device's room for it. Made once the
            // device holds the image, they read rows that can go as soon as they are read. Those that
            // nobody will take are not made, for the texture that goes or changes waits for them.
            if (!arrival->AwaitRows(whole.height))
                return changes;
            size_t givenBack = 0;
            const size_t rowBytes = whole.pixels.size() / static_cast<size_t>(std::max(1, whole.height));
            changes.levels = SmallerLevels(whole, [&](int rowsRead) {
                const size_t held =
                    static_cast<size_t>(std::min(rowsRead, arrival->RowsOnDevice())) * rowBytes;
                givenBack = std::max(givenBack, GiveBack(whole, givenBack, held));
            });
        }
        // The decoder's working memory, freed now, would stay resident in the heap of this thread, which
        // later threads take over; given back here, it costs no frame.
        TrimHeap();
        return changes;
    });
}

void Texture::Arrived(int rows) {
    if (_arrival)
        _arrival->Arrived(rows);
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
