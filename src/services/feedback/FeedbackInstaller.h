#pragma once

#include "engine/core/Container.h"
#include "services/feedback/FeedbackController.h"

namespace wisp {

/// Decides whether the game should ask for feedback of its own accord.
class IFeedbackRequestChecker {
public:
    virtual ~IFeedbackRequestChecker() = default;
    virtual bool CheckFeedbackRequest() = 0;
    virtual bool NeedToShow() const = 0;
};

/// This game never asks.
class FeedbackRequestChecker : public IFeedbackRequestChecker {
public:
    bool CheckFeedbackRequest() override { return false; }
    bool NeedToShow() const override { return false; }
};

struct FeedbackInstaller {
    template <class Controller, class Checker>
    static void Install(Container& container) {
        [[maybe_unused]] auto controller = container.Bind<Controller>();
        if constexpr (!std::is_same_v<Controller, FeedbackController>)
            controller.template As<FeedbackController>();
        container.Bind<Checker>().template As<IFeedbackRequestChecker>();
    }
};

} // namespace wisp
