/*
 * Works out the next app to promote from two counters kept in the preferences, one for main
 * against other and one for the place among the others. GetNextApp first settles the lists that
 * leave no choice, without moving a counter. Otherwise GetMainApp moves the first counter on, and
 * GetOtherApp moves the second on odd turns only.
 */
#include "kova/crosspromo/ads/BackFillWaterafall.h"

#include <limits>

namespace wisp {

namespace {

constexpr int NoTurnYet = -1;

/// One more than what is stored, whatever that is.
int NextOf(const SerializedPrefsInt& counter) {
    const int value = counter.Value();
    // The initial -1 gives 0, so the first turn is the main app's. The largest int is odd and is
    // followed by 0, so the wrap neither overflows nor breaks the alternation.
    return value < 0 || value == std::numeric_limits<int>::max() ? 0 : value + 1;
}

} // namespace

BackFillWaterafall::BackFillWaterafall(Preferences& preferences, std::string bundleId,
                                       bool selfCrosspromoAvailable,
                                       BackFillLocalizationData localizationData, AdType adType)
    : _bundleId(std::move(bundleId)), _selfCrosspromoAvailable(selfCrosspromoAvailable),
      _localizationData(std::move(localizationData)),
      _mainAppCounter(preferences, "CROSSPROMO_MAIN_" + ToUpper(NameOf(adType)), NoTurnYet),
      _otherAppCounter(preferences, "CROSSPROMO_OTHER_" + ToUpper(NameOf(adType)), NoTurnYet) {}

std::string BackFillWaterafall::GetNextApp() {
    const std::string& mainApp = _localizationData.mainApp;
    const std::vector<std::string>& otherApps = _localizationData.otherApps;
    if (mainApp == _bundleId) {
        if (_selfCrosspromoAvailable)
            return mainApp;
        return otherApps.empty() ? "" : otherApps.front();
    }
    // Also keeps GetOtherApp from an empty range, which it would have if this app came first and
    // could not be picked.
    if (otherApps.empty() || (!_selfCrosspromoAvailable && otherApps.front() == _bundleId))
        return mainApp;
    return GetMainApp();
}

std::string BackFillWaterafall::GetMainApp() {
    const int turn = NextOf(_mainAppCounter);
    _mainAppCounter.SetValue(turn);
    return turn % 2 == 0 ? _localizationData.mainApp : GetOtherApp();
}

std::string BackFillWaterafall::GetOtherApp() {
    const std::vector<std::string>& otherApps = _localizationData.otherApps;
    // For others A, this app, B, the range is A alone, or A and this app when self-promotion is
    // allowed.
    auto end = std::ranges::find(otherApps, _bundleId);
    if (end != otherApps.end() && _selfCrosspromoAvailable)
        ++end;

    int index = NextOf(_otherAppCounter);
    // Starts over at the end of the range, and also when a saved index lies beyond a list that has
    // since become shorter.
    if (index >= end - otherApps.begin())
        index = 0;
    _otherAppCounter.SetValue(index);
    return otherApps[index];
}

} // namespace wisp
