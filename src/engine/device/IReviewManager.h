#pragma once

#include "engine/base/Callback.h"

namespace wisp {

/// The store's sheet for rating the app without leaving it. Each call answers in a later frame, or never,
/// and with false after an error.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    virtual void RequestReviewFlow(Callback<bool> onAnswer) = 0;
    /// After a request has succeeded. Answers when the sheet has gone, or at once if the store shows none.
    virtual void LaunchReviewFlow(Callback<bool> onFinished) = 0;
};

} // namespace wisp
