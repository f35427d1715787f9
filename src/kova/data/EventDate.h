#pragma once

#include "framework/util/DateTime.h"

namespace wisp {

class JsonRecord;

/// A date as a server wrote it. Without a zone it is in the player's own time, wherever that is.
class EventDate {
public:
    DateTime By(const Clock& clock) const;

private:
    friend void MapJson(JsonRecord& json, EventDate& date);

    std::string _text = DateTime().ToIso();
};

} // namespace wisp
