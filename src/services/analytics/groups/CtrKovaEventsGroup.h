#pragma once

#include "services/analytics/groups/AbstractEventsGroup.h"

namespace wisp {

/// Shows and clicks of the cross-promotion. This game reports none of them.
class CtrKovaEventsGroup : public AbstractEventsGroup {
public:
    enum class Action { Show, Click };

    void ShowAd(std::string_view) {}
    void ClickAd(std::string_view) {}
    void ShowIcon(std::string_view) {}
    void ClickIcon(std::string_view) {}
    void LogAction(std::string_view, Action) {}

private:
    std::string GroupTitle() const override { return "CTR_KOVA"; }
};

} // namespace wisp
