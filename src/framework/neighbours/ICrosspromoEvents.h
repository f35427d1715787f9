#pragma once

#include <string_view>

namespace wisp {

/// What the cross-promotion tells the analytics. A build may bind none.
class ICrosspromoEvents {
public:
    virtual ~ICrosspromoEvents() = default;

    // With a name like "banner_backfill".
    virtual void ShowAd(std::string_view adType) = 0;
    virtual void ClickAd(std::string_view adType) = 0;
    // With a name like "WinPopup".
    virtual void ShowIcon(std::string_view iconType) = 0;
    virtual void ClickIcon(std::string_view iconType) = 0;
};

} // namespace wisp
