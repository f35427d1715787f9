/*
 * Sends a text while its saved flag is still true, then clears the flag, so that later calls and
 * runs send nothing.
 */
#include "services/analytics/groups/FtueEventsGroup.h"

namespace wisp {

void FtueEventsGroup::Describe(Fields& fields) {
    AbstractEventsGroup::Describe(fields);
    _beginFirstStart.Describe(fields);
    _endFirstStart.Describe(fields);
}

void FtueEventsGroup::LogOnce(SerializedPrefsBool& pending, std::string text) {
    if (!pending.Value())
        return;
    LogEvent(std::move(text));
    pending.SetValue(false);
}

} // namespace wisp
