/*
 * Schedules a set of reminders when the app pauses and cancels them by id when it resumes. The ids
 * are held in memory for a resume and stored as JSON for the next start. OnCreate has to build the
 * platform service first, because the refresh and the cancelling go through it. A resume also
 * refreshes the notification data, and its callback raises an event if the data is new.
 */
#include "services/push/PushController.h"

#include "engine/base/Log.h"
#include "engine/core/Container.h"
#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "framework/json/JsonRecord.h"
#include "framework/neighbours/ILocalizationController.h"
#include "services/push/PlatformPushServices.h"

namespace wisp {

namespace {

constexpr int ReminderDays[] = {1, 3, 7, 14, 21};
constexpr int VariantsPerDay = 2;
constexpr double SecondsPerDay = 24 * 60 * 60;
constexpr double ShortTestSeconds = 10;
constexpr double LongTestSeconds = 30;
// The day is padded to two digits, so day 3 with variant 2 gives "Service.Push.Day03_var2".
constexpr std::string_view PushBodyKeyFormat = "Service.Push.Day{:02}_var{}";

std::string BodyKey(int day, int variant) {
    return fmt::format(PushBodyKeyFormat, day, variant);
}

// Five days with two variants each give ten keys, grouped by day.
std::vector<std::string> GetAllPushBodyKeys() {
    std::vector<std::string> keys;
    for (const int day : ReminderDays)
        for (int variant = 1; variant <= VariantsPerDay; ++variant)
            keys.push_back(BodyKey(day, variant));
    return keys;
}

} // namespace

void PushController::Describe(Fields& fields) {
    fields.Injected(_application).Injected(_localizationController);
    _storedPushes.Describe(fields);
}

void PushController::OnCreate() {
    _behavior = Services().Create<AndroidPushService>();
    RefreshLastNotificationData(true, {});
    // The notification that started the app stays the device's last one until another is tapped, so a
    // return that no tap brought reports nothing.
    _cachedLastNotificationData = AppStartNotificationData();
    // Ids left by an earlier run; stored text that does not parse as a list of strings is skipped.
    if (const auto ids = TryParseJson<std::vector<std::string>>(_storedPushes.Value()))
        CancelLocalNotifications(*ids);
    _application->OnPause.Subscribe(this, &PushController::OnPause);
}

void PushController::OnPause(bool paused) {
    if (paused)
        CreatePushes();
    else
        OnResume();
}

void PushController::OnResume() {
    // The engine raises no resume as the app starts, so every one is a real return.
    RefreshLastNotificationData(false, {this, &PushController::ReportOpenedPush});
    CancelLocalNotifications(_pushesForCancelingOnStart);
}

void PushController::ReportOpenedPush() {
    // A copy, since the getter returns a reference to a string that a refresh during the event
    // would overwrite.
    const std::string data = LastNotificationData();
    // The exchange caches the new data and returns the old. With "a" cached, another "a" stays
    // silent and "b" is reported; empty data stops before the exchange and leaves the cache as it
    // was.
    if (!data.empty() && std::exchange(_cachedLastNotificationData, data) != data)
        OnRuntimePushOpened(data);
}

void PushController::CreatePushes() {
    // Days count from the moment of the pause, not from midnight: day 3 fires 3 * 86400 = 259200
    // seconds later.
    for (const int day : ReminderDays)
        Remind(Text(GetPushBodyKey(day)), day * SecondsPerDay);
}

void PushController::CreateTestPushes() {
    LogInfo("test push created");
    Remind("test", ShortTestSeconds);
    // The count is raised before use, so the five reminders follow at 30, 60, 90, 120 and 150
    // seconds.
    for (int count = 0; const int day : ReminderDays)
        Remind(Text(GetPushBodyKey(day)), ++count * LongTestSeconds);
}

void PushController::CreateAllPushes() {
    for (int count = 0; const std::string& key : GetAllPushBodyKeys())
        Remind(Text(key), ++count * ShortTestSeconds);
}

std::string PushController::GetPushBodyKey(int day) {
    // Adding 1 turns the offsets 0 and 1 into the variants 1 and 2, the numbering of
    // GetAllPushBodyKeys.
    return BodyKey(day, 1 + Rng().Range(0, VariantsPerDay));
}

std::string PushController::Text(std::string_view key) const {
    return _localizationController->GetText(key, true);
}

void PushController::Remind(const std::string& body, double inSeconds) {
    DateTime fireTime = DateTime::Now(Time());
    fireTime.seconds += inSeconds;
    AddPushForCancelOnStart(CreateLocalPush(Text("Common.AppName"), body, fireTime, {}));
}

void PushController::AddPushForCancelOnStart(std::string id) {
    _pushesForCancelingOnStart.push_back(std::move(id));
    // The whole list is written after each id, so the stored copy matches the one in memory even
    // partway through a batch.
    _storedPushes.SetValue(ToJsonText(_pushesForCancelingOnStart));
}

} // namespace wisp
