#pragma once

#include "engine/base/Callback.h"
#include "framework/util/DateTime.h"

#include <string>
#include <vector>

namespace wisp {

/// Local notifications, and the data of the one through which the app was opened.
class IPushService {
public:
    virtual ~IPushService() = default;

    virtual const std::string& AppStartNotificationData() const = 0;
    virtual const std::string& LastNotificationData() const = 0;
    virtual void RefreshLastNotificationData(bool isAppStart, Callback<> callback) = 0;

    /// Answers the notification's id.
    virtual std::string CreateLocalPush(const std::string& title, const std::string& body, DateTime fireTime,
                                        const std::string& data) = 0;
    virtual void CancelLocalNotification(const std::string& notificationId) = 0;
    virtual void CancelAllLocalNotifications() = 0;

    void CancelLocalNotifications(const std::vector<std::string>& notificationIds) {
        for (const std::string& id : notificationIds)
            CancelLocalNotification(id);
    }
};

} // namespace wisp
