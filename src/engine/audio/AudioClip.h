#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace wisp {

class IAudioStream;
class Resources;

/// A sound that can be played any number of times at once. It stays compressed in memory, but for its first
/// moment once it has played, so that a frame that starts it again decodes nothing.
class AudioClip {
public:
    using Opener = std::function<std::unique_ptr<IAudioStream>()>;

    /// By resource path without ".opus". Null for a missing clip, and for a malformed one, which is logged.
    static std::shared_ptr<const AudioClip> Load(const Resources& resources, std::string_view path);
    /// Null, and logged under `name`, for bytes that are not an Opus file.
    static std::shared_ptr<const AudioClip> FromOpus(std::string name, std::string bytes);

    AudioClip(std::string name, float seconds, Opener opener);

    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const { return _seconds; }
    /// A stream of its own, at the clip's start; null if it cannot be opened. Called from one thread only.
    std::unique_ptr<IAudioStream> Open() const;

private:
    std::string _name;
    float _seconds;
    Opener _opener;
};

} // namespace wisp
