/*
 * Files each message under the holder of its tag, tells the listeners, and prints it only if that
 * tag is on. Holders are created on first use, and the list of tags with their switches is written
 * to the preferences whenever a message brings a new tag or a switch is set. The messages
 * themselves stay in memory, from where SendLogs gathers them into a mail.
 */
#include "framework/logging/DebugService.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/device/IUrlOpener.h"
#include "engine/storage/Preferences.h"
#include "framework/device/AppInfo.h"
#include "framework/json/JsonRecord.h"
#include "framework/util/StringExtensions.h"

#include <algorithm>

namespace wisp {

namespace {

struct StoredTag {
    void Map(JsonRecord& json) { json("_enabled", enabled)("Tag", tag); }

    // Left empty by a missing or null entry, in which case the holder's own preference decides.
    std::optional<bool> enabled;
    std::string tag;
};

} // namespace

void DebugService::Describe(Fields& fields) {
    fields.Injected(_appInfo).Injected(_application).Injected(_urlOpener).Injected(_preferences);
}

void DebugService::Initialize() {
    LoadTags();
}

void DebugService::LoadTags() {
    // The flag is set before loading, so the list is read once, even if its text cannot be parsed
    // and yields no holders.
    if (std::exchange(_tagsLoaded, true))
        return;
    if (const auto list = TryParseJson<std::vector<StoredTag>>(_preferences->GetString(TagsPrefsName)))
        for (const StoredTag& stored : *list)
            AddHolder(stored.tag, stored.enabled);
}

std::vector<LogTagHolder*> DebugService::GetTags() const {
    std::vector<LogTagHolder*> tags;
    for (const auto& holder : _tags)
        tags.push_back(holder.get());
    return tags;
}

void DebugService::SendLogs() {
    if (_application->Platform() == RuntimePlatform::Desktop)
        return;
    std::vector<const LogMessage*> messages;
    for (const auto& holder : _tags)
        for (const LogMessage& message : holder->Messages())
            messages.push_back(&message);
    // The messages were gathered tag by tag; descending numbers bring them into one order, newest
    // first: 7, 5, 2.
    std::ranges::sort(messages, std::greater(), &LogMessage::number);

    std::string body;
    for (const LogMessage* message : messages)
        body += message->GetMessage(true, false) + '\n';
    _urlOpener->OpenURL(MailtoUrl(_appInfo->DefaultSupportEmail(), "Log from device", body));
}

void DebugService::SetStateForAllTagHolders(bool state) {
    // GetTags returns a separate list, so a listener that logs under a new tag, and so grows
    // `_tags`, cannot disturb this loop.
    for (LogTagHolder* holder : GetTags())
        holder->SetEnabled(state);
}

void DebugService::Write(std::string_view tag, std::string_view message, Color color) {
    // Upper case makes "ads" and "Ads" one tag.
    const LogMessage entry{DateTime::Now(Time()), _messageCount++, ToUpper(tag), std::string(message), color};
    LogTagHolder& holder = HolderOf(entry.tag);
    holder.Add(entry);
    OnRawLog(entry);
    if (!holder.Enabled())
        return;
    wisp::Log(LogLevel::Info, entry.GetMessage(false, false));
    OnLog(entry);
}

LogTagHolder& DebugService::HolderOf(const std::string& tag) {
    // A service may log before start-up, and its tag must not replace the stored list.
    LoadTags();
    if (const auto found = std::ranges::find(_tags, tag, &LogTagHolder::Tag); found != _tags.end())
        return **found;
    LogTagHolder& holder = AddHolder(tag, std::nullopt);
    // Saved at once, so that the stored list has the new tag on the next run.
    SaveTags();
    return holder;
}

LogTagHolder& DebugService::AddHolder(const std::string& tag, std::optional<bool> enabled) {
    LogTagHolder& holder = *_tags.emplace_back(std::make_unique<LogTagHolder>(*_preferences, tag, enabled));
    holder.OnEnabledChanged.Subscribe(this, [this] {
        SaveTags();
        OnTagHolderChanged();
    });
    return holder;
}

void DebugService::SaveTags() const {
    std::vector<StoredTag> list;
    for (const auto& holder : _tags)
        list.push_back({holder->Enabled(), holder->Tag()});
    _preferences->SetString(TagsPrefsName, ToJsonText(list));
}

} // namespace wisp
