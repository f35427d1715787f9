/*
 * Keeps the show and click counts of one promoted app as JSON in a preference and decides from
 * them whether it may be shown again. The constructor loads the counts, Show and Click save every
 * change at once, and IsAvailable only reads.
 */
#include "kova/crosspromo/AdsShowingCounters.h"

#include "engine/core/Core.h"

namespace wisp {

namespace {

constexpr double SecondsPerMinute = 60;

} // namespace

AdsShowingCounters::AdsShowingCounters(Container& services, std::string bundleId,
                                       std::string_view languageCode, std::string_view crosspromoType,
                                       const AbstractAdTypeSettings& showingSettings)
    : _clock(&services.GetWorld().Time()),
      _countersPrefs(services.Resolve<Preferences>(),
                     fmt::format("CROSSPROMO_{}_{}_{}_COUNTERS", crosspromoType,
                                 showingSettings.AdvertismentType(), languageCode),
                     ToJsonText(AdsShowingCounterValues{})),
      _cooldownMinutes(showingSettings.cooldownTimer), _limitShow(showingSettings.limitShow),
      _clickDisable(showingSettings.clickDisable), _counters{} {
    const auto stored = TryParseJson<AdsShowingCounterValues>(_countersPrefs.Value());
    // Text that does not parse, or counts of another app, are replaced by fresh ones, which are
    // saved straight away under the new id.
    if (stored && stored->bundleId == bundleId) {
        _counters = *stored;
    } else {
        _counters.bundleId = std::move(bundleId);
        Save();
    }
}

bool AdsShowingCounters::IsAvailable() const {
    const double minutes = (_clock->Wall() - _counters.lastShowTime.seconds) / SecondsPerMinute;
    // With a cooldown of 5, a show 240 seconds ago gives 4 minutes and blocks, while 300 seconds
    // gives 5 and passes. Zero or less means no cooldown.
    const bool cooledDown = _cooldownMinutes <= 0 || minutes >= _cooldownMinutes;
    // A limit of 3 allows three shows. Unlike the cooldown, a limit of 0 blocks the ad entirely.
    return cooledDown && _counters.showCounter < _limitShow && _counters.clickCounter < _clickDisable;
}

void AdsShowingCounters::Show() {
    ++_counters.showCounter;
    _counters.lastShowTime = DateTime::Now(*_clock);
    Save();
}

void AdsShowingCounters::Click() {
    ++_counters.clickCounter;
    Save();
}

void AdsShowingCounters::Save() {
    _countersPrefs.SetValue(ToJsonText(_counters));
}

} // namespace wisp
