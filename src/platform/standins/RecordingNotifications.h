#pragma once

#include "engine/core/Service.h"
#include "engine/device/INotificationCenter.h"
#include "engine/storage/Journal.h"

#include <map>

namespace wisp {

class AppSettings;

/// Keeps the scheduled notifications in a file, and writes every request to a journal. The setting
/// "tappedNotification" starts a run as if one of them had been tapped.
class RecordingNotifications : public Service, public INotificationCenter {
public:
    RecordingNotifications(std::filesystem::path store, std::filesystem::path journal)
        : _store(std::move(store)), _journal(std::move(journal)) {}

    void Describe(Fields& fields) override;

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::optional<std::string> LastIntentData() const override { return _lastIntentData; }

    /// By id: all that have been neither cancelled nor tapped.
    const std::map<int, Notification>& Scheduled() const { return _scheduled; }
    /// As the user would, though it need not be due yet. False if none has this id.
    bool Tap(int id);

private:
    void OnInjected() override;
    void Load();
    void Save() const;

    std::filesystem::path _store;
    Journal _journal;
    AppSettings* _settings = nullptr;
    std::map<int, Notification> _scheduled;
    int _lastId = 0;
    std::optional<std::string> _lastIntentData;
};

} // namespace wisp
