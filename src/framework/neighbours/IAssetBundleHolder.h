#pragma once

#include <memory>
#include <string_view>

namespace wisp {

class AudioClip;
struct Picture;

/// Downloaded voices and pictures. It need not be bound, and in this build is not.
class IAssetBundleHolder {
public:
    virtual ~IAssetBundleHolder() = default;

    /// These answer null for what has not been downloaded.
    virtual std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path) = 0;
    virtual const Picture* LoadSpriteAtlas(std::string_view atlasName) = 0;

    virtual void Log(std::string_view text) = 0;
};

} // namespace wisp
