#pragma once

#include "framework/core/SerializedPrefs.h"
#include "kova/data/CrosspromoData.h"

namespace wisp {

/// Whose turn it is: the main app's every second time, and between those the other apps' in their order, as
/// far as this app's own place among them. Each type of ad has its own turns, which go on from run to run.
class BackFillWaterafall {
public:
    /// `bundleId` is this app's.
    BackFillWaterafall(Preferences& preferences, std::string bundleId, bool selfCrosspromoAvailable,
                       BackFillLocalizationData localizationData, AdType adType);

    const BackFillLocalizationData& Entry() const { return _localizationData; }
    /// Empty when the list names only this app, and that may not promote itself.
    std::string GetNextApp();

private:
    std::string GetMainApp();
    std::string GetOtherApp();

    std::string _bundleId;
    bool _selfCrosspromoAvailable;
    BackFillLocalizationData _localizationData;
    SerializedPrefsInt _mainAppCounter;
    SerializedPrefsInt _otherAppCounter;
};

} // namespace wisp
