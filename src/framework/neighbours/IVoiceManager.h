#pragma once

#include "engine/base/Callback.h"

#include <string_view>

namespace wisp {

/// Lets one voice line speak at a time. A line waits behind one of its own priority, interrupts a lower
/// one and gives way to a higher one.
///
/// A callback runs when its line has been spoken, stopped, outranked or found unplayable, which may be
/// inside the request. Only a repeat of the line that is speaking gets no callback.
class IVoiceManager {
public:
    static constexpr std::string_view VoiceTag = "voice";

    static constexpr int PopupPriority = 20;
    static constexpr int TutorialPriority = 10;
    static constexpr int NormalPriority = 0;
    static constexpr int RightWrongPriority = -10;

    virtual ~IVoiceManager() = default;

    virtual void PlayVoice(std::string_view key, std::string_view tag = VoiceTag, Callback<> callback = {},
                           int priority = NormalPriority) = 0;

    void PlayPopupVoice(std::string_view key, std::string_view tag = VoiceTag, Callback<> callback = {}) {
        PlayVoice(key, tag, std::move(callback), PopupPriority);
    }
    void PlayTutorialVoice(std::string_view key, std::string_view tag = VoiceTag, Callback<> callback = {}) {
        PlayVoice(key, tag, std::move(callback), TutorialPriority);
    }
    void PlayRightWrongVoice(std::string_view key, std::string_view tag = VoiceTag,
                             Callback<> callback = {}) {
        PlayVoice(key, tag, std::move(callback), RightWrongPriority);
    }

    /// The speaking line's callback runs in any case; those of the waiting lines only `withCallbacks`.
    virtual void StopCurrentVoiceAndQueue(bool withCallbacks = false) = 0;
};

} // namespace wisp
