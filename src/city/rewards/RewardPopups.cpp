/*
 * Shows a won item in a popup and brings in the accept button after a delay. The base class drives
 * the sequence in OnShow, and each subclass supplies the picture's resource path through
 * TakeReward. For decorations TakeReward also consumes the pending reward, so it must not run
 * again when the popup is shown again.
 */
#include "city/rewards/RewardPopups.h"

#include "city/progress/PlayableLocations.h"
#include "city/progress/RewardsController.h"
#include "city/progress/Settings.h"
#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IVoiceManager.h"
#include "services/analytics/WispEventsSender.h"

namespace wisp {
namespace {

constexpr std::string_view EventIconResourcesPath = "GUI/Rewards/{0}/{1}";
constexpr std::string_view OrnamentResourcesPath = "Holydays/NewYear/Rewards/{0}";

constexpr float ButtonDelay = 2;
constexpr float ButtonGrowSeconds = 0.3f;
constexpr float PulseScale = 1.05f;
constexpr float PulseSeconds = 1;

} // namespace

WISP_COMPONENT(PopupReward);
WISP_COMPONENT(PopupNewYearReward);

void AbstractPopupReward::Describe(Fields& fields) {
    PopupScreenWindow::Describe(fields);
    fields.Required("rewardIconParent", _rewardIconParent)
        .Required("button", _button)
        .Injected(_sessionService);
}

void AbstractPopupReward::OnShow(Callback<> callback) {
    // The picture itself serves as the flag: once it hangs under the parent, later calls skip both
    // TakeReward and the button timer.
    if (_rewardIconParent->Children().empty()) {
        Instantiate(TakeReward(), _rewardIconParent);
        After(ButtonDelay, [this] { ShowButton(); });
    }
    PopupScreenWindow::OnShow(std::move(callback));
}

void AbstractPopupReward::ShowButton() {
    // The pulse starts only after the growth ends, so two tweens never fight over the scale. It
    // then swings between 1 and 1.05, one second each way.
    ScaleTo(*_button, 1, ButtonGrowSeconds).Ease(Ease::OutBack).OnComplete([this] {
        ScaleTo(*_button, PulseScale, PulseSeconds).Loops(Tween::Forever, LoopType::Yoyo);
    });
}

void PopupReward::Describe(Fields& fields) {
    AbstractPopupReward::Describe(fields);
    fields.Injected(_wispEventsSender).Injected(_rewardsController).Injected(_voiceManager).Injected(_tuning);
}

std::string PopupReward::TakeReward() {
    _wispEventsSender->WispFunnelsEventsGroup().ShowGiftPopup();
    LocationRewardId reward = _rewardsController->ShowAnimedSimpleReward();
    // With nothing pending, a location is drawn first and then one of its rewards, so a reward
    // from a short list comes up more often than one from a long list.
    if (reward == LocationRewardId::none)
        reward =
            Rng().Pick(_tuning->GetLocationSettings(Rng().Pick(PlayableLocations))->rewards).locationRewardId;
    // The id must be read before this line. From here on, CheckReward no longer finds the reward
    // pending, and LocationReward shows it as standing when its street next loads.
    _rewardsController->SetShowAnimedSimpleReward(LocationRewardId::none);
    _voiceManager->PlayVoice("locations_newItem");
    return fmt::format(EventIconResourcesPath, NameOf(_tuning->GetLocationSettings(reward)->locationId),
                       NameOf(reward));
}

std::string PopupNewYearReward::TakeReward() {
    return fmt::format(OrnamentResourcesPath, NameOf(_sessionService->NewYearRewardId()));
}

} // namespace wisp
