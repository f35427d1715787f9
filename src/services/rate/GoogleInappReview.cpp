/*
 * Runs the store's review in two steps, a request and then a launch, and calls the fallback when
 * either is refused. The status does two jobs: it keeps a second review from starting, and it
 * carries the pause signal into the routine. Review sets it to Waiting, the pause handler turns
 * that into Success, and the end of the routine returns it to Ready.
 */
#include "services/rate/GoogleInappReview.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/device/IReviewManager.h"
#include "engine/input/Input.h"

namespace wisp {

WISP_COMPONENT(GoogleInappReview);

void GoogleInappReview::Describe(Fields& fields) {
    fields.Injected(_application).Injected(_input).Injected(_reviewManager);
}

void GoogleInappReview::OnCreate() {
    _application->OnPause.Subscribe(this, [this](bool paused) {
        if (paused && _status == GoogleInappReviewStatus::Waiting)
            _status = GoogleInappReviewStatus::Success;
    });
}

void GoogleInappReview::StartReview(Callback<> fallbackHandler) {
    if (_application->Platform() != RuntimePlatform::Android)
        fallbackHandler();
    else if (_status == GoogleInappReviewStatus::Ready)
        Start(Review(std::move(fallbackHandler)));
}

Routine GoogleInappReview::Review(Callback<> fallback) {
    // An answer that comes after this routine has ended is never heard.
    const Owner attempt;
    _status = GoogleInappReviewStatus::Waiting;
    _input->Block(*this);

    std::optional<bool> prepared;
    _reviewManager->RequestReviewFlow({&attempt, [&](bool succeeded) { prepared = succeeded; }});
    co_await WaitFor([&] { return prepared.has_value(); }, LongestRequest);
    // No answer within LongestRequest is treated like a failed request.
    bool refused = !prepared.value_or(false);

    std::optional<bool> finished;
    if (!refused) {
        _reviewManager->LaunchReviewFlow({&attempt, [&](bool succeeded) { finished = succeeded; }});
        co_await WaitFor([&] { return finished.has_value(); }, ApplicationPauseWaitTime);
        // Silence means the opposite here: after 0.1 seconds without an answer the launch is not
        // refused, only an explicit false refuses it.
        refused = !finished.value_or(true);
    }
    // A success that came in time is not enough alone. If the status is still Waiting after up to
    // 0.1 seconds more, the review counts as refused.
    if (finished.value_or(false)) {
        co_await WaitFor([&] { return _status != GoogleInappReviewStatus::Waiting; },
                         ApplicationPauseWaitTime);
        refused = _status != GoogleInappReviewStatus::Success;
    }

    // Status and input are restored before the fallback, which therefore runs unblocked and could
    // start another review.
    _status = GoogleInappReviewStatus::Ready;
    _input->Unblock(*this);
    if (refused)
        fallback();
}

Routine GoogleInappReview::WaitFor(std::function<bool()> condition, float seconds) {
    // The condition is tested first, so one already met costs no frame. Unscaled time keeps the
    // limit running even when game time is stopped.
    for (float waited = 0; !condition() && waited < seconds; waited += Time().UnscaledDelta())
        co_await EndOfFrame();
}

} // namespace wisp
