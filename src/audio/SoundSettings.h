#pragma once

namespace wisp {

enum class VoiceInterruptType { ContinuePrevious, InterruptPrevious };

/// States how this build's sound behaves. These are not switches: no code reads them.
struct SoundSettings {
    static constexpr bool IosIgnoreMuteButton = false;
    /// A clip that the current language lacks is silent rather than spoken in the default language.
    static constexpr bool IsDefaultLanguagePlayOnNull = false;
    static constexpr bool VoiceQueueEnabled = true;
    static constexpr wisp::VoiceInterruptType VoiceInterruptType = wisp::VoiceInterruptType::ContinuePrevious;
};

struct IosSound {
    /// No platform of this build has a mute button.
    static void SetIgnoreMuteButton() {}
};

} // namespace wisp
