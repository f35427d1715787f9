/*
 * Offers one push service for each platform on top of a shared refresh of the notification data.
 * The base class owns the two stored strings and asks its subclass for the current intent. The
 * Android service forwards its work to the notification center, while the iOS one answers every
 * request with nothing.
 */
#pragma once

#include "engine/core/Service.h"
#include "framework/core/SerializedPrefs.h"
#include "services/push/IPushService.h"

namespace wisp {

class IDebugService;
class INotificationCenter;

/// Remembers through which notification the app was opened.
class AbstractPushService : public Service, public IPushService {
public:
    void Describe(Fields& fields) override;

    const std::string& AppStartNotificationData() const override { return _appStartNotificationData; }
    const std::string& LastNotificationData() const override { return _lastNotificationData; }
    void RefreshLastNotificationData(bool isAppStart, Callback<> callback) override;

private:
    // An empty optional means that there is no intent; the refresh then stores an empty string.
    virtual std::optional<std::string> LastIntentData() const = 0;

    IDebugService* _debugService = nullptr;
    std::string _appStartNotificationData;
    // Overwritten by each refresh and handed out by reference, so a caller that compares old with
    // new has to keep a copy.
    std::string _lastNotificationData;
};

class AndroidPushService : public AbstractPushService {
public:
    void Describe(Fields& fields) override;

    std::string CreateLocalPush(const std::string& title, const std::string& body, DateTime fireTime,
                                const std::string& data) override;
    void CancelLocalNotification(const std::string& notificationId) override;
    void CancelAllLocalNotifications() override;

private:
    std::optional<std::string> LastIntentData() const override;

    INotificationCenter* _center = nullptr;
    // Belongs to the instance and is not stored, so a new service registers the channel again with
    // its first push.
    bool _channelRegistered = false;
};

/// Schedules nothing, so no notification ever opens the app.
class iOSPushService : public AbstractPushService {
public:
    void Describe(Fields& fields) override {
        AbstractPushService::Describe(fields);
        _pushCounter.Describe(fields);
    }

    std::string CreateLocalPush(const std::string&, const std::string&, DateTime,
                                const std::string&) override {
        // The empty id names no notification, and the cancelling methods below do nothing with it.
        return {};
    }
    void CancelLocalNotification(const std::string&) override {}
    void CancelAllLocalNotifications() override {}

private:
    std::optional<std::string> LastIntentData() const override { return {}; }

    /// Kept for the stored key; no reminder is counted.
    SerializedPrefsInt _pushCounter{"IOS_PUSH_COUNTER", 0};
};

} // namespace wisp
