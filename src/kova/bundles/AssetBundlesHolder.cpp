/*
 * Answers questions about the time-limited event by passing them to the event bundle, with fixed
 * replies when there is none. The event getters test IsEventActive before they touch CurrentEvent,
 * since that optional may be empty.
 */
#include "kova/bundles/AssetBundlesHolder.h"

#include "engine/core/Core.h"
#include "framework/logging/IDebugService.h"
#include "kova/bundles/AssetBundlesLoader.h"

namespace wisp {

namespace {

constexpr Color LogColor{0.18f, 0.34f, 0.69f, 1};

} // namespace

void AssetBundlesHolder::Describe(Fields& fields) {
    fields.Injected(_debugService).Injected(_factory);
}

std::string AssetBundlesHolder::CurrentEventId() const {
    return IsEventActive() ? _eventBundle->CurrentEvent()->eventId : "None";
}

// The date is worked out from the event with Time() on each call. Without an active event a
// default DateTime comes back, so callers should ask IsEventActive first.
DateTime AssetBundlesHolder::CurrentEventStart() const {
    return IsEventActive() ? _eventBundle->CurrentEvent()->startDate.By(Time()) : DateTime{};
}

DateTime AssetBundlesHolder::CurrentEventEnd() const {
    return IsEventActive() ? _eventBundle->CurrentEvent()->endDate.By(Time()) : DateTime{};
}

// A dash means that no event bundle exists at all.
std::string AssetBundlesHolder::EventBundleState() const {
    return _eventBundle ? _eventBundle->State() : "-";
}

void AssetBundlesHolder::ResetEventBundle() {
    if (_eventBundle)
        _eventBundle->Reset();
}

void AssetBundlesHolder::Log(std::string_view text) {
    _debugService->Log(LogTag, text, LogColor);
}

void AssetBundlesInstaller::Install(Container& container) {
    container.Bind<AssetBundlesFactory>();
    container.Bind<AssetBundlesHolder>().As<IAssetBundleHolder>();
    container.Bind<AssetBundlesLoader>();
}

} // namespace wisp
