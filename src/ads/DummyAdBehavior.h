#pragma once

#include "framework/neighbours/IAdBehavior.h"

namespace wisp {

/// For a build without mediation: it never has an ad.
class DummyAdBehavior : public IAdBehavior {
public:
    bool Initiated() const override { return false; }
    void Init() override {}
    bool IsAvailable(AdType) const override { return false; }
    bool IsAnyBannerShowed() const override { return false; }
    void Show(AdType, const std::string&) override {}
    void Hide(AdType) override {}
    void SetBannerPause(bool) override {}
};

} // namespace wisp
