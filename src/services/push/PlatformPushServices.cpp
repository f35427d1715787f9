/*
 * Tracks the data of the last notification and, on Android, passes local notifications on to the
 * notification center. The base class runs the refresh and stores its result, while the derived
 * class supplies the raw data through LastIntentData.
 */
#include "services/push/PlatformPushServices.h"

#include "engine/core/Core.h"
#include "engine/device/INotificationCenter.h"
#include "framework/logging/IDebugService.h"
#include "framework/util/StringExtensions.h"

namespace wisp {

namespace {

constexpr const char* ChannelId = "default_notification_channel";

} // namespace

void AbstractPushService::Describe(Fields& fields) {
    fields.Injected(_debugService);
}

void AbstractPushService::RefreshLastNotificationData(bool isAppStart, Callback<> callback) {
    const auto log = [this](const std::string& step) {
        _debugService->Log("PUSH", "RefreshLastNotificationData " + step);
    };
    log("start");
    const auto intentData = LastIntentData();
    log(std::string("lastNotificationIntent == null = ") + (intentData ? "False" : "True"));
    // No intent and an intent with empty data both become an empty string here; only the log line
    // above tells them apart.
    _lastNotificationData = intentData.value_or("");
    log("LastNotificationData = " + _lastNotificationData);
    // A refresh without the flag leaves the start data as the last flagged one set it.
    if (isAppStart) {
        _appStartNotificationData = _lastNotificationData;
        log("AppStartNotificationData = " + _appStartNotificationData);
    }
    // Called once both strings are stored, so the callback can already read the new values.
    callback();
    log("end");
}

void AndroidPushService::Describe(Fields& fields) {
    AbstractPushService::Describe(fields);
    fields.Injected(_center);
}

std::string AndroidPushService::CreateLocalPush(const std::string& title, const std::string& body,
                                                DateTime fireTime, const std::string& data) {
    // The exchange returns the old flag, so only the first push of this instance registers the
    // channel, and does so before sending to it.
    if (!std::exchange(_channelRegistered, true))
        _center->RegisterChannel({ChannelId, "Default Channel", "Generic notifications"});
    const Notification notification{.title = title,
                                    .text = body,
                                    .smallIcon = "notifyiconsmall",
                                    .largeIcon = "notifyiconbig",
                                    .fireTime = fireTime.seconds,
                                    .intentData = data};
    // The numeric id travels as text, 42 as "42", and CancelLocalNotification parses it back.
    return std::to_string(_center->Send(notification, ChannelId));
}

void AndroidPushService::CancelLocalNotification(const std::string& notificationId) {
    // Text that does not parse as an int cancels nothing and raises no error.
    if (const auto id = ParseNumber<int>(notificationId))
        _center->Cancel(*id);
}

void AndroidPushService::CancelAllLocalNotifications() {
    _center->CancelAll();
}

std::optional<std::string> AndroidPushService::LastIntentData() const {
    return _center->LastIntentData();
}

} // namespace wisp
