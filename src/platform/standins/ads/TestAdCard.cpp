/*
 * Shows one full-screen test ad at a time: Show fills in the card, a routine counts down to the
 * reward if the ad has one, and the close button or the back key ends it through Close.
 */
#include "platform/standins/ads/TestAdCard.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/UIItem.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

namespace wisp {

WISP_COMPONENT(TestAdCard);

void TestAdCard::Describe(Fields& fields) {
    fields.Required("view", _view)
        .Required("card", _card)
        .Required("close", _close)
        .Required("caption", _caption)
        .Required("status", _status)
        .Required("rewardSeconds", _rewardSeconds)
        .Injected(_input);
}

void TestAdCard::OnCreate() {
    _card->OnClick.Subscribe(this, [this] { _ad.onClick(); });
    _close->OnClick.Subscribe(this, &TestAdCard::Close);
    _input->OnUpdate.Subscribe(this, [this] {
        // IsShown is asked first, so that the back key is not taken while no ad is up.
        if (IsShown() && _input->TakeBack())
            Close();
    });
}

bool TestAdCard::IsShown() const {
    return _view->IsActive();
}

bool TestAdCard::Show(Ad ad) {
    if (IsShown())
        return false;
    _ad = std::move(ad);
    _caption->SetText(_ad.caption);
    _status->SetText("");
    _view->SetActive(true);
    if (_ad.onReward)
        Start(CountDown());
    return true;
}

Routine TestAdCard::CountDown() {
    _rewardPending = true;
    for (int left = _rewardSeconds; left > 0; --left) {
        _status->SetText(fmt::format("Reward in {}", left));
        co_await UnscaledSeconds(1);
    }
    _rewardPending = false;
    _status->SetText("Reward earned");
    _ad.onReward();
}

void TestAdCard::Close() {
    // Stops the countdown before the ad is let go, so that closing early forfeits the reward.
    StopRoutines();
    _rewardPending = false;
    _view->SetActive(false);
    // The card is hidden and emptied before onClose runs, so that the handler can show another ad
    // at once.
    std::exchange(_ad, {}).onClose();
}

} // namespace wisp
