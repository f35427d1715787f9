#pragma once

#include "engine/core/Component.h"
#include "framework/core/SerializedPrefs.h"
#include "services/push/IPushService.h"

#include <memory>

namespace wisp {

class Application;
class ILocalizationController;

/// Schedules reminders when the app goes to the background, and cancels them when it is back or starts
/// again, so that they fire only while it stays away.
class PushController : public Component, public IPushService {
public:
    /// The player allowed reminders in the prompt. That prompt is never offered, so nothing raises it.
    Event<> OnPushRequestConfirm;
    /// The player came back to the running app through a notification, whose data this carries.
    Event<const std::string&> OnRuntimePushOpened;

    void Describe(Fields& fields) override;

    bool IsInitiated() const { return _behavior != nullptr; }
    /// Notifications need no permission here, so there is never one to ask for or to confirm.
    bool IsAvailable() const { return true; }
    void PushRequestConfirm() {}

    const std::string& AppStartNotificationData() const override {
        return _behavior->AppStartNotificationData();
    }
    const std::string& LastNotificationData() const override { return _behavior->LastNotificationData(); }
    void RefreshLastNotificationData(bool isAppStart, Callback<> callback) override {
        _behavior->RefreshLastNotificationData(isAppStart, std::move(callback));
    }
    /// What is scheduled this way is not cancelled on a return.
    std::string CreateLocalPush(const std::string& title, const std::string& body, DateTime fireTime,
                                const std::string& data) override {
        return _behavior->CreateLocalPush(title, body, fireTime, data);
    }
    void CancelLocalNotification(const std::string& id) override { _behavior->CancelLocalNotification(id); }
    void CancelAllLocalNotifications() override { _behavior->CancelAllLocalNotifications(); }

    /// For the debug panel: a test, then one reminder of each day, within minutes.
    void CreateTestPushes();
    /// For the debug panel: every text there is, seconds apart.
    void CreateAllPushes();

private:
    void OnCreate() override;
    void OnPause(bool paused);
    void OnResume();
    void ReportOpenedPush();

    void CreatePushes();
    /// One of the day's variants, at random.
    std::string GetPushBodyKey(int day);
    std::string Text(std::string_view key) const;
    void Remind(const std::string& body, double inSeconds);
    void AddPushForCancelOnStart(std::string id);

    Application* _application = nullptr;
    ILocalizationController* _localizationController = nullptr;
    std::unique_ptr<IPushService> _behavior;
    SerializedPrefsString _storedPushes{"PUSHES_FOR_CANCELING_ON_START", ""};
    std::vector<std::string> _pushesForCancelingOnStart;
    std::string _cachedLastNotificationData;
};

} // namespace wisp
