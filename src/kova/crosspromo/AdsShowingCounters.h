#pragma once

#include "framework/core/SerializedPrefs.h"
#include "kova/data/CrosspromoData.h"

namespace wisp {

class Container;

struct AdsShowingCounterValues {
    void Map(JsonRecord& json) {
        json("BundleId", bundleId)("ClickCounter", clickCounter)("ShowCounter", showCounter);
        json("LastShowTime", lastShowTime);
    }

    std::string bundleId;
    int clickCounter = 0;
    int showCounter = 0;
    DateTime lastShowTime = DateTime::FromParts({.year = 1}).value();
};

/// How often one featured ad or icon has been shown and clicked in one language, over all runs. The counts
/// start afresh when the server promotes another app in its place.
class AdsShowingCounters {
public:
    /// `crosspromoType` is the source's word in the key: "FEATURED" or "ICON".
    AdsShowingCounters(Container& services, std::string bundleId, std::string_view languageCode,
                       std::string_view crosspromoType, const AbstractAdTypeSettings& showingSettings);

    /// The cooldown has passed, and neither limit is reached.
    bool IsAvailable() const;
    void Show();
    void Click();

private:
    void Save();

    const Clock* _clock;
    SerializedPrefsString _countersPrefs;
    int _cooldownMinutes;
    int _limitShow;
    int _clickDisable;
    AdsShowingCounterValues _counters;
};

} // namespace wisp
