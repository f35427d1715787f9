#pragma once

#include "engine/core/Service.h"

namespace wisp {

class BaseEventsSender;

/// Every event goes out under one name with one parameter: the title of its group, and its text.
class AbstractEventsGroup : public Service {
public:
    static constexpr std::string_view AnalyticsRoot = "VELMORA_ANALYTICS";

    void Describe(Fields& fields) override;

protected:
    void LogEvent(std::string value) const;
    const std::string& GetScreenId() const;

    BaseEventsSender* _baseEvents = nullptr;

private:
    virtual std::string GroupTitle() const = 0;
};

} // namespace wisp
