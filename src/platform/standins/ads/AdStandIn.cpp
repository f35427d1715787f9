#include "platform/standins/ads/AdStandIn.h"

#include "engine/core/Core.h"
#include "engine/storage/AppSettings.h"
#include "engine/time/Dispatcher.h"

#include <nlohmann/json.hpp>

namespace wisp {

void AdStandIn::Describe(Fields& fields) {
    fields.Injected(_settings).Injected(_dispatcher);
}

AdScript AdStandIn::ScriptOf(const std::string& zoneId) const {
    // A script set for the zone wins. Otherwise the setting is read afresh at each call, and it
    // must name an AdScript.
    const auto own = _zoneScripts.find(zoneId);
    return own != _zoneScripts.end() ? own->second : ParseEnum<AdScript>(_settings->GetString("ads")).value();
}

void AdStandIn::Record(std::string_view call) {
    Record(call, Json::object());
}

void AdStandIn::Record(std::string_view call, const Json& arguments) {
    Json entry = {{"library", _name}, {"call", call}};
    entry.update(arguments);
    _journal.Append(entry);
}

void AdStandIn::Answer(Callback<> answer) const {
    _dispatcher->Post(std::move(answer));
}

} // namespace wisp
