#pragma once

#include "framework/core/SerializedPrefs.h"
#include "services/analytics/groups/AbstractEventsGroup.h"

namespace wisp {

/// The two ends of the first-time experience, each reported once for an installation.
class FtueEventsGroup : public AbstractEventsGroup {
public:
    void Describe(Fields& fields) override;

    void Begin() { LogOnce(_beginFirstStart, "ftue_begin"); }
    void End() { LogOnce(_endFirstStart, "ftue_end"); }

private:
    std::string GroupTitle() const override { return "FTUE"; }
    void LogOnce(SerializedPrefsBool& pending, std::string text);

    SerializedPrefsBool _beginFirstStart{"FtueBeginFirstStart", true};
    SerializedPrefsBool _endFirstStart{"FtueEndFirstStart", true};
};

} // namespace wisp
