#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <string_view>
#include <vector>

namespace wisp {

class LogTagHolder;
struct LogMessage;

/// The game's one log. It has no levels, only tags: the latest messages of each are kept for the debug panel,
/// and those of the tags that are switched on also go to the console.
class IDebugService {
public:
    static constexpr std::string_view DefaultTag = "COMMON";
    static constexpr Color DefaultColor{0, 0, 0, 1};
    static constexpr Color Red{1, 0, 0, 1};
    static constexpr Color Green{0, 1, 0, 1};
    static constexpr Color Magenta{1, 0, 1, 1};
    static constexpr Color White{1, 1, 1, 1};

    /// Every message.
    Event<const LogMessage&> OnRawLog;
    /// The messages of tags that are switched on.
    Event<const LogMessage&> OnLog;
    /// A tag was switched on or off.
    Event<> OnTagHolderChanged;

    virtual ~IDebugService() = default;

    void Log(std::string_view message, Color color = DefaultColor) { Write(DefaultTag, message, color); }
    void Log(std::string_view tag, std::string_view message, Color color = DefaultColor) {
        Write(tag, message, color);
    }

    /// In order of first use.
    virtual std::vector<LogTagHolder*> GetTags() const = 0;
    /// Prepares a mail to the support address with the whole log.
    virtual void SendLogs() = 0;

private:
    virtual void Write(std::string_view tag, std::string_view message, Color color) = 0;
};

} // namespace wisp
