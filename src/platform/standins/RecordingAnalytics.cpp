/*
 * Appends events, user properties and uncaught exceptions to journals as JSON objects, and plays
 * the library's answers from settings after short unscaled delays.
 */
#include "platform/standins/RecordingAnalytics.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/storage/AppSettings.h"

#include <nlohmann/json.hpp>

namespace wisp {

namespace {

constexpr float AnswerSeconds = 0.1f;
constexpr float LinkSeconds = 0.2f;

} // namespace

void RecordingAnalytics::Describe(Fields& fields) {
    fields.Injected(_application).Injected(_settings);
}

void RecordingAnalytics::OnInjected() {
    _application->OnUncaughtException.Subscribe(this, &RecordingAnalytics::RecordCrash);

    // An empty setting means that no link arrives. The lambda copies the link, since this local is
    // gone when the call runs.
    if (const std::string link = _settings->GetString("receivedLink"); !link.empty())
        AfterUnscaled(LinkSeconds, [this, link] { OnLinkReceived(link); });
}

void RecordingAnalytics::CheckDependencies(Callback<bool> onAnswer) {
    const std::string& script = _settings->GetString("analytics");
    // "silent" never answers, "succeed" answers true, and any other value answers false.
    if (script != "silent")
        AfterUnscaled(AnswerSeconds, [onAnswer, usable = script == "succeed"] { onAnswer(usable); });
}

void RecordingAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Json values = Json::object();
    // Each value keeps the JSON type of the alternative it holds. If a name comes twice, the last
    // value wins.
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    _events.Append({{"event", name}, {"parameters", values}});
}

void RecordingAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    _events.Append({{"property", name}, {"value", value}});
}

void RecordingAnalytics::RecordCrash(std::string_view message) {
    // _fatal is read when the exception arrives, so changing it later leaves earlier entries as
    // they were.
    _crashes.Append({{"exception", message}, {"fatal", _fatal}});
}

} // namespace wisp
