#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Component.h"

namespace wisp {

class Application;
class Input;
class IReviewManager;

WISP_ENUM(GoogleInappReviewStatus, Ready = 0, Waiting = 1, Success = 3);

/// Asks the store for its review sheet. The store does not say whether it showed one, so a launch that ends
/// at once, without the app having been paused, counts as refused.
class GoogleInappReview : public Component {
public:
    static constexpr float ApplicationPauseWaitTime = 0.1f;
    /// Input is blocked meanwhile, so a store that never answers must not be waited for.
    static constexpr float LongestRequest = 5;

    void Describe(Fields& fields) override;

    /// The fallback runs if no sheet could be shown. Ignored while a review is under way.
    void StartReview(Callback<> fallbackHandler);

private:
    void OnCreate() override;
    Routine Review(Callback<> fallback);
    Routine WaitFor(std::function<bool()> condition, float seconds);

    Application* _application = nullptr;
    Input* _input = nullptr;
    IReviewManager* _reviewManager = nullptr;
    GoogleInappReviewStatus _status = GoogleInappReviewStatus::Ready;
};

} // namespace wisp
