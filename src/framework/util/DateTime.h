#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wisp {

class Clock;

/// A moment, and the time zone that it is told in.
struct DateTime {
    /// What a calendar and a clock show.
    struct Parts {
        int year = 1970, month = 1, day = 1;
        int hour = 0, minute = 0, second = 0;
    };

    static DateTime Now(const Clock& clock);
    static DateTime UtcNow(const Clock& clock);
    /// Nothing for a day or a time of day that does not exist.
    static std::optional<DateTime> FromParts(const Parts& parts, int utcOffset = 0);
    /// "2021-11-01", or "2021-11-01T08:30:00" with or without a fraction and a zone. No zone means UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "+02:00" as seconds.
    static std::optional<int> ParseOffset(std::string_view text);

    Parts ToParts() const;
    /// In whole seconds.
    std::string ToIso() const;
    std::string OffsetText() const;

    /// Since 1970, in UTC.
    double seconds = 0;
    int utcOffset = 0;
};

} // namespace wisp
