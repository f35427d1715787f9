#pragma once

#include "engine/base/Event.h"
#include "framework/util/DateTime.h"

#include <memory>
#include <string_view>

namespace wisp {

class AudioClip;
class Object;
struct Picture;

/// Downloaded voices, pictures and the content of a time-limited event. It need not be bound, and in this
/// build is not.
class IAssetBundleHolder {
public:
    Event<> OnEventDataUpdated;

    virtual ~IAssetBundleHolder() = default;

    /// These answer null for what has not been downloaded.
    virtual std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path) = 0;
    virtual const Picture* LoadSpriteAtlas(std::string_view atlasName) = 0;
    virtual Object* LoadEventTemplate(std::string_view templateId, Object& parent) = 0;

    virtual bool IsEventActive() const = 0;
    virtual std::string CurrentEventId() const = 0;
    virtual DateTime CurrentEventStart() const = 0;
    virtual DateTime CurrentEventEnd() const = 0;
    /// In rich text, for the debug panel.
    virtual std::string EventBundleState() const = 0;
    virtual void ResetEventBundle() = 0;

    virtual void Log(std::string_view text) = 0;
};

} // namespace wisp
