/*
 * Turns text settings into the enums and strings the game asks for. Each getter reads them anew,
 * and an unknown name falls to the last choice instead of failing.
 */
#include "engine/device/Application.h"

#include "engine/storage/AppSettings.h"

#include <algorithm>

namespace wisp {

std::string_view Application::Version() {
    return WISP_VERSION;
}

RuntimePlatform Application::Platform() const {
    const std::string& name = _settings.GetString("platform");
    if (name == "android")
        return RuntimePlatform::Android;
    return name == "ios" ? RuntimePlatform::IPhone : RuntimePlatform::Desktop;
}

bool Application::IsDevelopmentBuild() const {
    return _settings.GetBool("development");
}

Reachability Application::NetworkReachability() const {
    const std::string& name = _settings.GetString("reachability");
    if (name == "none")
        return Reachability::None;
    return name == "carrier" ? Reachability::Carrier : Reachability::Local;
}

std::string Application::Locale() const {
    const std::string& setting = _settings.GetString("locale");
    // A setting that isn't empty wins over the device's locale. "pt_BR" becomes "pt-BR", and
    // Language counts on that dash.
    std::string locale = setting.empty() ? _deviceLocale : setting;
    std::ranges::replace(locale, '_', '-');
    return locale;
}

std::string Application::Language() const {
    const std::string locale = Locale();
    // Without a dash, find gives npos and substr keeps the whole string: "pt" stays "pt".
    return locale.substr(0, locale.find('-'));
}

} // namespace wisp
