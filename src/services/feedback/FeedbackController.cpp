/*
 * Composes feedback mails and hands them to the system's mail app as a mailto link. Subject and
 * body are localized templates filled with facts about the app, the device and the moment of the
 * call. Opening goes through the parental control first, and the mail itself is built in the
 * action that the control is given.
 */
#include "services/feedback/FeedbackController.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/device/IUrlOpener.h"
#include "framework/device/AppInfo.h"
#include "framework/device/DeviceInfo.h"
#include "framework/logging/IDebugService.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/neighbours/IParentalControl.h"
#include "framework/util/StringExtensions.h"

#include <fmt/core.h>

namespace wisp {

namespace {

/// "2026-06-01 12:00:00 (UTC+02)"
std::string TimeText(DateTime time) {
    const DateTime::Parts parts = time.ToParts();
    // The precision of 3 cuts the offset text to its first three characters, such as +02.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} (UTC{:.3})", parts.year, parts.month, parts.day,
                       parts.hour, parts.minute, parts.second, time.OffsetText());
}

} // namespace

void FeedbackController::Describe(Fields& fields) {
    fields.Injected(_debugService)
        .Injected(_localizationController)
        .Injected(_parentalControl)
        .Injected(_urlOpener)
        .Injected(_appInfo)
        .Injected(_application)
        .Injected(_deviceInfo);
    _feedbackRequestSuccess.Describe(fields);
}

void FeedbackController::OpenMailTemplate(std::string emailAddress, std::string subject, std::string body,
                                          Callback<> parentalControlCallback) {
    // Captures the texts and the callback by value, since the gate may run this after the call has
    // returned and its parameters are gone.
    const auto open = [=, this] {
        // Runs before the mail is opened, as opening it may take the player out of the game.
        parentalControlCallback();
        OpenMail(emailAddress, subject, body);
    };
    _parentalControl->ControlTransition({this, open}, ParentalControlSettings::AppParentalControlShowMode);
}

void FeedbackController::OpenMail(const std::string& emailAddress, const std::string& subject,
                                  const std::string& body) {
    _debugService->Log(
        "FEEDBACK",
        fmt::format("Open mail with:\nEmail: {}\nSubject: {}\nBody:\n{}", emailAddress, subject, body),
        IDebugService::Green);
    // On the desktop the mail is only logged, which lets its text be checked there without a mail
    // app.
    if (_application->Platform() != RuntimePlatform::Desktop)
        _urlOpener->OpenURL(MailtoUrl(emailAddress, subject, body));
}

std::string FeedbackController::GetFeedbackBody(const std::string& userText) const {
    // Gives a block such as [Name 1.4.0(57) EN], with the same app name, version and language that
    // the subject is given.
    const std::string app = fmt::format("[{} {} {}]", Text("Common.AppName"), Version(), Language());
    // The texts are looked up on each call, so the body follows the current language. An empty
    // user text leaves just its own place blank.
    return FillPlaceholders(
        Text("Feedback.Mail.Body"),
        {userText, GetDeviceModel(), GetNetworkType(), GetOsVersion(), app, TimeText(DateTime::Now(Time()))});
}

std::string FeedbackController::GetDeviceModel() const {
    const Vec2 size = _deviceInfo->RealResolution();
    // The type comes first and then the width and height, as in a text that ends with 1080x2400.
    return fmt::format("{} {}x{}", NameOf(_deviceInfo->DeviceType()), size.x, size.y);
}

std::string FeedbackController::GetOsVersion() const {
    if (_application->Platform() == RuntimePlatform::Android)
        return fmt::format("Android API {}", _deviceInfo->AndroidApiLevel());
    // Every platform other than Android and iPhone is reported as Linux, the desktop included.
    return _application->Platform() == RuntimePlatform::IPhone ? "iOS" : "Linux";
}

std::string FeedbackController::GetNetworkType() const {
    const Reachability reachability = _application->NetworkReachability();
    // Without a network the text is empty, so the body shows no network type.
    if (reachability == Reachability::None)
        return {};
    // Any reachable network that is not local is reported as 3G, whatever its real speed.
    return reachability == Reachability::Local ? "Wi-Fi" : "3G";
}

std::string FeedbackController::Subject(std::string_view kindKey) const {
    // The kind is itself a text key and is translated before it goes into the title, so a rating
    // and a feedback mail share one template.
    return FillPlaceholders(Text("Feedback.Mail.Title"),
                            {Text(kindKey), Text("Common.AppName"), Version(), Language()});
}

std::string FeedbackController::Text(std::string_view key) const {
    return _localizationController->GetText(key, true);
}

std::string FeedbackController::Version() const {
    // The version name with the build's code in brackets: 1.4.0 and 57 give 1.4.0(57).
    return fmt::format("{}({})", Application::Version(), _appInfo->AppInfoData().appVersionCode);
}

std::string FeedbackController::Language() const {
    return ToUpper(_localizationController->CurrentLanguageCode());
}

} // namespace wisp
