#pragma once

#include "engine/base/Image.h"

#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace wisp {

/// Pixels to draw with, shared through a std::shared_ptr. They stay in memory only until the device has
/// taken them, and the device's copy goes with the texture.
class Texture {
public:
    using Loader = std::function<Image()>;

    enum class Filter {
        /// Stays smooth however small it is drawn: for pictures.
        Mipmapped,
        /// Cheap to change: for glyphs and video.
        Linear
    };

    /// A piece of an image, by its top left corner.
    struct Patch {
        int x = 0;
        int y = 0;
        Image image;
    };

    /// What the device has not seen yet: perhaps a whole new image, then pieces to lay over it.
    struct Changes {
        /// Shared while its levels are made, so that the device can take its pixels in steps meanwhile.
        std::shared_ptr<const Image> whole;
        /// For a mipmapped texture, the smaller levels of `whole`, each half the last. After patches the
        /// device makes them afresh.
        std::vector<Image> levels;
        std::vector<Patch> patches;
    };

    class DeviceCopy {
    public:
        virtual ~DeviceCopy() = default;
        /// False while the device is still taking an image in steps.
        virtual bool IsComplete() const { return true; }
    };

    explicit Texture(Image image, Filter filter = Filter::Mipmapped);
    /// The loader runs when the texture is first drawn, so a run that never draws decodes nothing.
    explicit Texture(Loader loader, Filter filter = Filter::Mipmapped);
    ~Texture();

    /// Replaces all the pixels; the size may change.
    void Update(Image image);
    /// The same, for pixels that the caller may hold too.
    void Update(std::shared_ptr<const Image> image);
    void Update(Loader loader);
    /// Overwrites a rectangle, which must lie inside the texture.
    void Update(int x, int y, Image image);

    Filter GetFilter() const { return _filter; }
    /// Whether it shows pixels wherever it is drawn: a loader's are taken before then. A video's texture
    /// before its first picture, say, has none, and its quads draw nothing.
    bool HasPixels() const { return _hasPixels; }

    /// For the device, which asks before each use. Waits for a load that has begun ahead.
    Changes TakeChanges();
    /// Runs the loader on a thread of its own, if there is one to run; its pixels then join the changes.
    void LoadAhead();
    /// Whether a loader is still to be run, or running.
    bool IsLoading() const { return _loader || _loading.valid(); }
    /// Whether the changes can be taken without waiting for a loader.
    bool IsLoaded() const;
    /// Whether a load ahead has begun and its pixels, ready or not, are still to be taken.
    bool IsLoadingAhead() const { return _loading.valid(); }
    /// The image of a load ahead once it is decoded, while its levels may still be in the making. The
    /// device may take it in steps meanwhile; the changes then bring the same image.
    std::shared_ptr<const Image> Decoded() const;
    /// As `Decoded`, waiting for the decoding if it has begun.
    std::shared_ptr<const Image> AwaitDecoded() const { return _decoded.valid() ? _decoded.get() : nullptr; }
    /// Says that the device holds the rows of the decoded image above `rows` and will not read them again.
    /// A large image's smaller levels are made once the device holds all its rows, or the changes are
    /// taken, and the rows that it holds are given back as the levels have read them, so that the image is
    /// not held twice.
    void Arrived(int rows);
    std::unique_ptr<DeviceCopy>& OnDevice() { return _deviceCopy; }
    /// Whether its pixels came from a loader alone, which can run again.
    bool CanLetGo() const { return _source && _deviceCopy && !IsLoading() && !HasChanges(); }
    /// Gives back the device's copy, where CanLetGo: the loader runs again when the texture is next needed.
    void LetGo();
    /// Whether the device has a copy and has taken all of it.
    bool IsOnDevice() const { return _deviceCopy && _deviceCopy->IsComplete(); }

private:
    struct Arrival;

    /// The loader's image, with its levels if it needs them.
    static Changes Prepare(Image image, Filter filter);

    bool HasChanges() const {
        return (_changes.whole && !_changes.whole->pixels.empty()) || !_changes.patches.empty();
    }

    Filter _filter;
    bool _hasPixels;
    /// The loader that made the pixels, unless they have been replaced since.
    Loader _source;
    Loader _loader;
    std::future<Changes> _loading;
    std::shared_future<std::shared_ptr<const Image>> _decoded;
    /// Shared with the load ahead, which may wait on it.
    std::shared_ptr<Arrival> _arrival;
    Changes _changes;
    std::unique_ptr<DeviceCopy> _deviceCopy;
};

/// The levels below an image, down to a single pixel, as a software renderer makes them: each pixel of a
/// level is the last level read bilinearly at its centre, which for an even side is the mean of two.
/// Made where the image is decoded, they cost the frame nothing, and the renderer compiles no shader
/// for them. `read`, if given, learns as they are made that the image's rows above a row are read no more.
std::vector<Image> SmallerLevels(const Image& image, const std::function<void(int rows)>& read = {});

} // namespace wisp
