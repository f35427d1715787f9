#pragma once

#include "engine/base/Event.h"
#include "framework/core/SerializedPrefs.h"
#include "framework/logging/LogMessage.h"

#include <deque>

namespace wisp {

/// The latest messages of one tag, and its switch, which is kept from run to run.
class LogTagHolder {
public:
    /// A tag that logs each scene or each win would otherwise hold the whole session's lines, and the panel
    /// would lay them all out as one text.
    static constexpr size_t MostMessages = 500;

    Event<> OnEnabledChanged;

    /// Without `enabled`, the tag's own preference decides; a new tag is off.
    LogTagHolder(Preferences& preferences, std::string tag, std::optional<bool> enabled = {})
        : _tag(std::move(tag)), _logEnable(preferences, "DEBUG_LOGS_TAG_" + _tag, false),
          _enabled(enabled.value_or(_logEnable.Value())) {}

    const std::string& Tag() const { return _tag; }
    /// Oldest first, the oldest let go beyond `MostMessages`.
    const std::deque<LogMessage>& Messages() const { return _messages; }
    void Add(LogMessage message) {
        if (_messages.size() == MostMessages)
            _messages.pop_front();
        _messages.push_back(std::move(message));
    }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) {
        _enabled = enabled;
        _logEnable.SetValue(enabled);
        OnEnabledChanged();
    }

private:
    std::string _tag;
    SerializedPrefsBool _logEnable;
    bool _enabled;
    std::deque<LogMessage> _messages;
};

} // namespace wisp
