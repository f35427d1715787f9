#pragma once

#include <optional>
#include <string>

namespace wisp {

/// What the user can switch off in the device's settings. It is always of default importance, private on the
/// lock screen, and without badge, lights or vibration.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// It shows its whole text, and goes away when tapped.
struct Notification {
    std::string title;
    std::string text;
    /// The names of two pictures.
    std::string smallIcon;
    std::string largeIcon;
    /// In wall time.
    double fireTime = 0;
    /// Handed back to the app that is opened by tapping it.
    std::string intentData;
};

/// The device's local notifications, which outlive the run that scheduled them.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Answers its id.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// The data of the notification through which the app was last opened, if it was.
    virtual std::optional<std::string> LastIntentData() const = 0;
};

} // namespace wisp
