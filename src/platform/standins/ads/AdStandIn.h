#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Service.h"
#include "engine/storage/Journal.h"

#include <map>

namespace wisp {

class AppSettings;
class Dispatcher;

/// What becomes of a request for an ad. The names are the choices of the setting "ads".
WISP_ENUM(AdScript, fail, fill, silent, failToShow);

/// What the stand-ins for the ad libraries share: a journal of their calls, and answers that come later.
class AdStandIn : public Service {
public:
    AdStandIn(std::filesystem::path journal, std::string name)
        : _journal(std::move(journal)), _name(std::move(name)) {}

    void Describe(Fields& fields) override;

    /// Overrides the setting for one zone.
    void SetScript(const std::string& zoneId, AdScript script) { _zoneScripts[zoneId] = script; }

protected:
    static constexpr const char* Version = "1.0.0";
    static constexpr const char* NoFill = "No fill";

    AdScript ScriptOf(const std::string& zoneId) const;
    void Record(std::string_view call);
    void Record(std::string_view call, const Json& arguments);
    /// At the start of the next frame.
    void Answer(Callback<> answer) const;

    AppSettings* _settings = nullptr;

private:
    Dispatcher* _dispatcher = nullptr;
    Journal _journal;
    std::string _name;
    std::map<std::string, AdScript> _zoneScripts;
};

} // namespace wisp
