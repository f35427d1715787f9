/*
 * Takes a rating request through the parental gate, then the connection check, and on to the
 * platform's review or the store page. RateNow runs each step from the callback of the one before,
 * and Transition ends the chain. The push methods share one payload string, by which a push made
 * here is known again when the game is opened. RateInstaller settles whether the in-app review
 * exists, and Transition reads that from a null pointer.
 */
#include "services/rate/RateController.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/device/IUrlOpener.h"
#include "framework/core/ServicesIds.h"
#include "framework/device/network/IInternetConnection.h"
#include "framework/neighbours/IParentalControl.h"
#include "framework/util/StringExtensions.h"
#include "services/push/PushController.h"
#include "services/rate/GoogleInappReview.h"
#include "services/rate/IosReview.h"

namespace wisp {

void RateController::Describe(Fields& fields) {
    fields.Injected(_internetConnection)
        .Injected(_parentalControl)
        .Injected(_pushController)
        .InjectedIfBound(_googleInappReview)
        .Injected(_application)
        .Injected(_urlOpener);
    _isVotingAvailibale.Describe(fields);
}

// Each callback runs before the step that follows it: the gate's before the connection is checked,
// the connection's before the vote is marked as used.
void RateController::RateNow(Callback<> parentalControlCallback, Callback<> internetSuccessCallback) {
    const auto online = [=, this] {
        internetSuccessCallback();
        Transition();
    };
    const auto passed = [=, this] {
        parentalControlCallback();
        _internetConnection->CheckConnection({this, online}, {}, LostInternetMessage::transition);
    };
    _parentalControl->ControlTransition({this, passed}, ParentalControlSettings::AppParentalControlShowMode);
}

void RateController::Transition() {
    // Cleared before the platform is looked at, so it records that both checks were passed, not
    // that a rating was left.
    _isVotingAvailibale.SetValue(false);
    const RuntimePlatform platform = _application->Platform();
    if (platform == RuntimePlatform::Android && _googleInappReview)
        _googleInappReview->StartReview({this, &RateController::OpenStorePage});
    else if (platform == RuntimePlatform::Android)
        OpenStorePage();
    else if (platform == RuntimePlatform::IPhone && IosReview::IsAvailable)
        IosReview::Show();
}

void RateController::OpenStorePage() {
    _urlOpener->OpenURL(ServicesIds::VotingURL());
}

void RateController::CreateRatePush(const std::string& title, const std::string& body, DateTime fireDate) {
    _pushController->CreateLocalPush(title, body, fireDate, RateByPushData);
}

bool RateController::GetOpenedWithRateByPush() const {
    return EqualsIgnoringCase(_pushController->LastNotificationData(), RateByPushData);
}

void RateInstaller::Install(Container& container, bool googleInappReviewActive) {
    // Left unbound elsewhere, which keeps the InjectedIfBound pointer null and sends Android
    // straight to the store page.
    if (googleInappReviewActive && container.Resolve<Application>().Platform() == RuntimePlatform::Android)
        container.Bind<GoogleInappReview>().Eager();
    container.Bind<RateController>().As<IRateController, IRateByPush>();
}

} // namespace wisp
