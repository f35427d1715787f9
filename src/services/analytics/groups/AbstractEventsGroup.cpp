/*
 * Hands a group's text to the shared events sender as a single parameter keyed by GroupTitle():
 * "ftue_begin" from the group titled "FTUE" becomes FTUE=ftue_begin.
 */
#include "services/analytics/groups/AbstractEventsGroup.h"

#include "engine/core/Core.h"
#include "services/analytics/BaseEventsSender.h"

namespace wisp {

void AbstractEventsGroup::Describe(Fields& fields) {
    fields.Argument(_baseEvents);
}

void AbstractEventsGroup::LogEvent(std::string value) const {
    _baseEvents->LogEvent(std::string(AnalyticsRoot), {{GroupTitle(), std::move(value)}});
}

const std::string& AbstractEventsGroup::GetScreenId() const {
    return _baseEvents->CurrentScreenId();
}

} // namespace wisp
