/*
 * Converts between seconds since 1970 in UTC and calendar fields or ISO text in a zone. ParseIso
 * scans the text, has ParseOffset read its zone and lets FromParts check and combine the two;
 * ToIso goes back through ToParts and OffsetText. The offset is subtracted on the way in and added
 * on the way out.
 */
#include "framework/util/DateTime.h"

#include "engine/time/Clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace wisp {

namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

bool IsBelow(int value, int limit) {
    return value >= 0 && value < limit;
}

} // namespace

DateTime DateTime::Now(const Clock& clock) {
    return {clock.Wall(), clock.UtcOffset()};
}

DateTime DateTime::UtcNow(const Clock& clock) {
    return {clock.Wall()};
}

std::optional<DateTime> DateTime::FromParts(const Parts& parts, int utcOffset) {
    const auto date = std::chrono::year(parts.year) / parts.month / parts.day;
    // Refuses dates such as 30 February, and a second of 60 too.
    if (!date.ok() || !IsBelow(parts.hour, 24) || !IsBelow(parts.minute, 60) || !IsBelow(parts.second, 60))
        return std::nullopt;
    const auto days = static_cast<double>(std::chrono::sys_days(date).time_since_epoch().count());
    // The fields are local, so 08:30 at +02:00, an offset of 7200, is stored as 06:30 UTC.
    return DateTime{days * Day + parts.hour * Hour + parts.minute * Minute + parts.second - utcOffset,
                    utcOffset};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const std::string terminated(text);
    Parts parts;
    int length = 0;
    // `length` is written after the date and again after the time. With "2021-11-01T08:30" it
    // stays at 10, and the rest, "T08:30", then fails as a zone.
    std::sscanf(terminated.c_str(), "%4d-%2d-%2d%n%*1[T ]%2d:%2d:%2d%n", &parts.year, &parts.month,
                &parts.day, &length, &parts.hour, &parts.minute, &parts.second, &length);
    if (length == 0)
        return std::nullopt;

    std::string_view zone = text.substr(static_cast<size_t>(length));
    // The digits of a fraction are dropped, not rounded.
    if (zone.starts_with('.'))
        zone.remove_prefix(std::min(zone.find_first_not_of("0123456789", 1), zone.size()));
    const std::optional<int> offset = zone.empty() || zone == "Z" ? 0 : ParseOffset(zone);
    return offset ? FromParts(parts, *offset) : std::nullopt;
}

std::optional<int> DateTime::ParseOffset(std::string_view text) {
    unsigned hours = 0, minutes = 0;
    int length = 0;
    std::sscanf(std::string(text).c_str(), "%*1[-+]%2u:%2u%n", &hours, &minutes, &length);
    // Comparing the lengths refuses trailing text, as in "+02:00x".
    if (length == 0 || static_cast<size_t>(length) != text.size() || hours >= 24 || minutes >= 60)
        return std::nullopt;
    return (text.front() == '-' ? -1 : 1) * static_cast<int>(hours * Hour + minutes * Minute);
}

DateTime::Parts DateTime::ToParts() const {
    // Floor, unlike a cast, rounds down before 1970: -1 second becomes day -1 and time 86399,
    // which is 23:59:59 on 31 December 1969.
    const double local = std::floor(seconds) + utcOffset;
    const double days = std::floor(local / Day);
    const int time = static_cast<int>(local - days * Day);
    const std::chrono::year_month_day date(std::chrono::sys_days(std::chrono::days(static_cast<int>(days))));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            time / Hour,
            time % Hour / Minute,
            time % Minute};
}

std::string DateTime::ToIso() const {
    const Parts parts = ToParts();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", parts.year, parts.month, parts.day,
                       parts.hour, parts.minute, parts.second, utcOffset == 0 ? "Z" : OffsetText());
}

std::string DateTime::OffsetText() const {
    // The sign is written once, apart from the size: -19800 becomes "-05:30".
    const int size = std::abs(utcOffset);
    return fmt::format("{}{:02}:{:02}", utcOffset < 0 ? '-' : '+', size / Hour, size % Hour / Minute);
}

} // namespace wisp
