/*
 * Runs the consent flow as a chain of asynchronous steps: update the information, load the form if
 * the status is Required, show it, complete. Each library call answers in a handler that starts
 * the next step or, on failure, hands its own step to Retry. At start-up the first update waits
 * for the player's age, because the request says whether the player is under the consent age. The
 * flow completes on a settled status after an update or on the form's dismissal.
 */
#include "ads/consent/UMPController.h"

#include "engine/core/Core.h"
#include "framework/core/saves/SavesService.h"
#include "framework/logging/IDebugService.h"

#include <fmt/format.h>

namespace wisp {

namespace {

constexpr float FirstRequestSeconds = 2;

} // namespace

void UMPInstaller::Install(Container& container) {
    container.Bind<UMPController>().As<IUMPController>();
}

void UMPController::Describe(Fields& fields) {
    fields.Injected(_debugService).Injected(_savesService).Injected(_library);
}

void UMPController::Initialize() {
    UserInfo& userInfo = _savesService->UserInfo();
    // With a stored age the first request goes out after 2 seconds. Without one it goes out as
    // soon as the age is given, with no delay.
    if (userInfo.AgeExists()) {
        AfterUnscaled(FirstRequestSeconds, [this] { RequestConsentInformation(); });
        return;
    }
    userInfo.OnAgeUpdate.Subscribe(this, [this, &userInfo] {
        userInfo.OnAgeUpdate.Unsubscribe(this);
        RequestConsentInformation();
    });
}

void UMPController::RequestConsentInformation() {
    _debugService->Log(LogTag, "Starting request consent information");
    // Tests the status that ReadStatus stored last. Before any read that is Unknown, so the first
    // request gets past this line.
    if (IsSettled())
        return;
    _library->RaiseAdEventsOnMainThread();
    _debugService->Log(LogTag, "Starting consent information update");
    _library->Update(_savesService->UserInfo().IsUnderConsentAge(),
                     {this, &UMPController::InformationUpdatedHandler});
}

void UMPController::ResetConsentInformation() {
    _debugService->Log(LogTag, "Consent information has been reset");
    _library->Reset();
    // Without this read, a status settled before the reset would make the next
    // RequestConsentInformation return early.
    ReadStatus();
}

void UMPController::InformationUpdatedHandler(const Error& error) {
    if (error)
        return Retry("update consent information", error, &UMPController::RequestConsentInformation);
    _debugService->Log(LogTag, fmt::format("Consent information updated to {}, you may load the consent form",
                                           NameOf(_library->Status())));
    ReadStatus();
    if (IsSettled())
        Complete();
    else if (_currentStatus == ConsentStatus::Required)
        LoadForm();
}

void UMPController::LoadForm() {
    _debugService->Log(LogTag, "Loading consent form");
    _library->LoadForm({this, &UMPController::FormLoadedHandler});
}

void UMPController::FormLoadedHandler(std::shared_ptr<IConsentLibrary::Form> form, const Error& error) {
    // The form decides here, not the error. If both are absent the load is still retried, and
    // Retry logs "unknown error".
    if (!form)
        return Retry("load consent form", error, &UMPController::LoadForm);
    _debugService->Log(LogTag, "Consent form is loaded and is ready to show");
    // Held in a member so that the form outlives this handler and a failed show can be retried
    // with the same form.
    _consentForm = std::move(form);
    ShowForm();
}

void UMPController::ShowForm() {
    _debugService->Log(LogTag, "Showing consent form");
    _consentForm->Show({this, &UMPController::FormDismissedHandler});
}

void UMPController::FormDismissedHandler(const Error& error) {
    if (error)
        return Retry("show consent form", error, &UMPController::ShowForm);
    _debugService->Log(LogTag, "Consent form is showed");
    Complete();
}

// The step is the member function that failed, so only that one runs again after the wait. A
// failed show, for example, does not load the form anew.
void UMPController::Retry(std::string_view failedTo, const Error& error, void (UMPController::*step)()) {
    _debugService->Log(LogTag, fmt::format("Failed to {} with error: {}, retry within {} seconds", failedTo,
                                           error.value_or("unknown error"), RetryTimeInSeconds));
    AfterUnscaled(RetryTimeInSeconds, [this, step] { (this->*step)(); });
}

bool UMPController::IsSettled() const {
    return _currentStatus == ConsentStatus::NotRequired || _currentStatus == ConsentStatus::Obtained;
}

void UMPController::ReadStatus() {
    _currentStatus = _library->Status();
    OnStatusChanged();
}

void UMPController::Complete() {
    // Set before the event, so that a listener asking Completed() gets true.
    _completed = true;
    OnCompleted();
}

} // namespace wisp
