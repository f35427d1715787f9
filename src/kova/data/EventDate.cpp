/*
 * Checks a date's text as the JSON is read, so that By can later parse it without a failure.
 */
#include "kova/data/EventDate.h"

#include "engine/time/Clock.h"
#include "framework/json/JsonRecord.h"

namespace wisp {

DateTime EventDate::By(const Clock& clock) const {
    constexpr size_t DayLength = std::string_view("2021-11-01").size();
    const DateTime date = DateTime::ParseIso(_text).value();
    // The search starts behind the date's own hyphens: in 2021-11-01T10:00-03:00 it begins at
    // index 10 and finds the sign of the offset.
    const bool hasZone = _text.find_first_of("Z+-", DayLength) != std::string::npos;
    return hasZone ? date : DateTime{date.seconds - clock.UtcOffset(), clock.UtcOffset()};
}

void MapJson(JsonRecord& json, EventDate& date) {
    std::string text = date._text;
    json.Map(text);
    if (!DateTime::ParseIso(text))
        throw JsonError(text + " is not a date");
    date._text = std::move(text);
}

} // namespace wisp
