/*
 * Journals every link with whether it was opened, and raises OnKeptBack for those that were not,
 * whatever the reason.
 */
#include "platform/standins/RecordingUrlOpener.h"

#include "engine/core/Core.h"
#include "engine/storage/AppSettings.h"

#include <SDL_misc.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace wisp {

namespace {

bool HasSafeScheme(std::string_view url) {
    constexpr std::string_view Schemes[] = {"http://", "https://", "mailto:", "market://"};
    return std::ranges::any_of(Schemes, [url](std::string_view scheme) { return url.starts_with(scheme); });
}

} // namespace

void RecordingUrlOpener::Describe(Fields& fields) {
    fields.Injected(_settings);
}

void RecordingUrlOpener::OpenURL(const std::string& url) {
    // The checks run in this order, so SDL is asked only once the setting and the scheme allow it.
    // It returns 0 on success; a failure counts as kept back.
    const bool opened =
        _settings->GetBool("openLinks") && HasSafeScheme(url) && SDL_OpenURL(url.c_str()) == 0;
    _journal.Append({{"url", url}, {"opened", opened}});
    if (!opened)
        OnKeptBack(url);
}

} // namespace wisp
