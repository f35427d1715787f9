/*
 * Keeps scheduled notifications in a map by id, mirrors that map to a JSON file and journals the
 * requests made of it. Load fills the map on injection, before the setting "tappedNotification" is
 * applied, because Tap looks the id up there. Later changes go to the map first, then to the file,
 * which is rewritten whole, and then to the journal.
 */
#include "platform/standins/RecordingNotifications.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/core/Core.h"
#include "engine/storage/AppSettings.h"
#include "engine/storage/UsageError.h"

#include <nlohmann/json.hpp>

namespace wisp {

namespace {

Json ToJson(int id, const Notification& notification) {
    return {{"id", id},
            {"title", notification.title},
            {"text", notification.text},
            {"smallIcon", notification.smallIcon},
            {"largeIcon", notification.largeIcon},
            {"fireTime", notification.fireTime},
            {"data", notification.intentData}};
}

// A missing key or a value of the wrong type throws a Json::exception, which Load catches.
Notification FromJson(const Json& json) {
    return {json.at("title"),     json.at("text"),     json.at("smallIcon"),
            json.at("largeIcon"), json.at("fireTime"), json.at("data")};
}

} // namespace

void RecordingNotifications::Describe(Fields& fields) {
    fields.Injected(_settings);
}

void RecordingNotifications::OnInjected() {
    Load();
    // Zero stands for no tap. Send counts up from 1 in a new store, so it doesn't collide with a
    // real id.
    if (const int id = _settings->GetInt("tappedNotification"); id != 0 && !Tap(id))
        throw UsageError(fmt::format("tappedNotification: {} lists no id {}", _store.string(), id));
}

void RecordingNotifications::RegisterChannel(const NotificationChannel& channel) {
    _journal.Append({{"action", "register"},
                     {"channel", channel.id},
                     {"name", channel.name},
                     {"description", channel.description}});
}

int RecordingNotifications::Send(const Notification& notification, const std::string& channelId) {
    const int id = ++_lastId;
    _scheduled[id] = notification;
    Save();

    Json entry{{"action", "schedule"}, {"channel", channelId}};
    entry.update(ToJson(id, notification));
    _journal.Append(entry);
    return id;
}

void RecordingNotifications::Cancel(int id) {
    // An unknown id leaves the file untouched, but the request is still journaled.
    if (_scheduled.erase(id))
        Save();
    _journal.Append({{"action", "cancel"}, {"id", id}});
}

void RecordingNotifications::CancelAll() {
    _scheduled.clear();
    Save();
    _journal.Append({{"action", "cancelAll"}});
}

bool RecordingNotifications::Tap(int id) {
    // The node keeps the notification alive after it has left the map, so its data can still be
    // read below.
    const auto tapped = _scheduled.extract(id);
    if (!tapped)
        return false;
    _lastIntentData = tapped.mapped().intentData;
    Save();
    _journal.Append({{"action", "tap"}, {"id", id}});
    return true;
}

void RecordingNotifications::Load() {
    const auto text = ReadFile(_store);
    if (!text)
        return;
    // Text that doesn't parse leaves the map empty and _lastId at 0. A bad entry ends the loop,
    // but the entries before it stay.
    try {
        const Json stored = Json::parse(*text);
        _lastId = stored.at("lastId");
        for (const Json& entry : stored.at("scheduled"))
            _scheduled[entry.at("id")] = FromJson(entry);
    } catch (const Json::exception& error) {
        LogWarning("{} is damaged: {}", _store.string(), error.what());
    }
}

void RecordingNotifications::Save() const {
    Json scheduled = Json::array();
    for (const auto& [id, notification] : _scheduled)
        scheduled.push_back(ToJson(id, notification));
    // _lastId can't be worked out from the list: if 3 was the last id and is cancelled, the next
    // must still be 4.
    const Json stored{{"lastId", _lastId}, {"scheduled", scheduled}};
    // A failure is logged, and the next change writes everything again.
    std::ignore = ReplaceFile(_store, stored.dump(2, ' ', false, Json::error_handler_t::replace));
}

} // namespace wisp
