/*
 * Builds the events groups at start-up, injects what they need and logs the first launch half a
 * second later.
 */
#include "services/analytics/BaseEventsSender.h"

#include "engine/core/Container.h"
#include "engine/core/Core.h"

namespace wisp {

namespace {

constexpr float FirstLaunchDelaySeconds = 0.5f;

} // namespace

void AbstractEventsSender::Describe(Fields& fields) {
    fields.Injected(_analyticsService);
}

void BaseEventsSender::Initialize() {
    _firstLaunch = CreateGroup<wisp::FirstLaunchEventsGroup>();
    // A virtual call, so a derived sender can supply its own funnels group.
    _funnels = CreateFunnelsGroup();
    _ftue = CreateGroup<wisp::FtueEventsGroup>();
    _kova = CreateGroup<CtrKovaEventsGroup>();
    _pushRate = CreateGroup<CrPushRateEventsGroup>();
    _ads = CreateGroup<CrAdsEventsGroup>();
    // CreateGroup has injected the group by now, so Init can use what was injected.
    _ads->Init();
    AfterUnscaled(FirstLaunchDelaySeconds, [this] { _firstLaunch->FirstLaunch(); });
}

void BaseEventsSender::Adopt(AbstractEventsGroup& group) {
    // Hands over this sender as an extra argument for the injection.
    Services().Inject(group, {this});
}

std::unique_ptr<FunnelsEventsGroup> BaseEventsSender::CreateFunnelsGroup() {
    return CreateGroup<wisp::FunnelsEventsGroup>();
}

} // namespace wisp
