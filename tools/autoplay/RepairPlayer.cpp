/*
 * Plays a repair a turn at a time: it reports a win, closes a popup, throws away a broken part or
 * uses a tool on a matching action. FindJob pairs tool and action, Aim works out where the finger
 * must go, and Carry and Do make the gesture and wait for its effect. A turn counts as progress
 * only if that effect was seen in time.
 */
#include "autoplay/RepairPlayer.h"

#include "drive/Driver.h"
#include "engine/input/UIItem.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/ui/popups/PopupButtons.h"
#include "framework/ui/popups/PopupManager.h"
#include "repair/panel/BrokenDetail.h"
#include "repair/panel/GameplayPanel.h"
#include "repair/scene/GameplayController.h"
#include "repair/scene/GameplayEvent.h"
#include "repair/tools/Instrument.h"

namespace wisp {
namespace {

constexpr float GlanceSeconds = 0.2f;
constexpr float ReachSeconds = 0.3f;
/// The world drifts towards a tool that comes near, so the hand corrects its aim.
constexpr int Corrections = 2;
constexpr float CorrectionSeconds = 0.1f;
constexpr float LongestHold = 4;

} // namespace

ScenePlayer::Turn RepairPlayer::TakeTurn() {
    const PopupManager& popups = _driver.Get<PopupManager>();
    GameplayController& controller = _driver.Get<GameplayController>();
    // The win popup stays up over several turns, so the controller is remembered and its win is
    // reported once. Later turns fall through to closing the popup. While another popup is last,
    // the exchange is not reached and the memory stays as it was.
    if (popups.LastPopupId() == PopupId::Win && std::exchange(_celebrated, &controller) != &controller)
        return {.won = _driver.Get<ISessionService>().SelectedEvent()};

    bool progressed = false;
    if (popups.IsAnyPopupsOpened())
        progressed = ClosePopup();
    else if (_driver.Get<TrashBasket>().IsShowed())
        progressed = ThrowAway(*_driver.Find<BrokenDetail>());
    else if (const auto job = FindJob())
        progressed = Do(*job);
    _driver.Wait(GlanceSeconds);
    return {.progressed = progressed};
}

std::optional<RepairPlayer::Job> RepairPlayer::FindJob() const {
    const Actions& actions = _driver.Get<GameplayController>().Event().CurrentActions();
    // The first tool in the panel's order that suits a current action and can be touched is taken.
    // A tool that is covered is skipped, not waited for.
    for (AbstractInstrument* tool :
         _driver.Get<GameplayPanel>().GetObject().GetAllInChildren<AbstractInstrument>())
        for (AbstractAction* action : actions)
            if (action->Compare(tool->Id()) && _driver.FindTouchable(tool->GetObject()))
                return Job{tool, action};
    return std::nullopt;
}

Vec2 RepairPlayer::Aim(const Job& job) const {
    const Object& tool = job.tool->GetObject();
    // Shifts the finger by the gap between the tool's cast point and the target. With the finger
    // at (100, 100), the cast point at (120, 90) and the target at (400, 300), the finger goes to
    // (380, 310), which puts the cast point on the target.
    return tool.Require<UIItem>().TouchPosition() + _driver.PixelOf(job.action->GetObject()) -
           _driver.PixelOf(tool, job.tool->GetCastPoint());
}

void RepairPlayer::Carry(const Job& job) {
    _driver.Down(_driver.FindTouchable(job.tool->GetObject())->point);
    _driver.Slide(Aim(job), ReachSeconds);
    // Aim is worked out afresh for each slide, from where tool and target are by then.
    for (int i = 0; i < Corrections; ++i)
        _driver.Slide(Aim(job), CorrectionSeconds);
}

bool RepairPlayer::Do(const Job& job) {
    const Handle<GameplayEvent> event = &_driver.Get<GameplayController>().Event();
    // A copy, to compare with the live list once the tool has been used.
    const Actions before = event->CurrentActions();
    // Where targets overlap, the tool may take to another than the one aimed at.
    const auto isDone = [&] {
        return event->CurrentActions() != before || _driver.Get<TrashBasket>().IsShowed();
    };

    Carry(job);
    // A cleaning tool works while it is held, so the finger stays down until the effect shows or
    // the time is up. Any other tool is let go at once.
    const bool isHeld = dynamic_cast<CleaningInstrument*>(job.tool) != nullptr;
    if (!isHeld)
        _driver.Up();
    const bool done = _driver.WaitUntil(isDone, LongestHold);
    // Released after a timeout too, so that the next turn does not begin with the finger down.
    if (isHeld)
        _driver.Up();
    return done;
}

bool RepairPlayer::ThrowAway(BrokenDetail& detail) {
    const auto part = _driver.FindTouchable(detail.GetObject());
    const auto basket = _driver.FindTouchable(_driver.Get<TrashBasket>().GetObject());
    if (!part || !basket)
        return false;
    _driver.Drag(part->point, basket->point, ReachSeconds);
    // The part has been thrown away once its object is inactive; a drop that misses leaves it
    // active and reports no progress.
    return _driver.WaitUntil([&] { return !detail.GetObject().IsActive(); }, LongestHold);
}

bool RepairPlayer::ClosePopup() {
    for (const PopupCloseButton* button : _driver.FindAll<PopupCloseButton>())
        if (const auto close = _driver.FindTouchable(button->GetObject())) {
            const PopupManager& popups = _driver.Get<PopupManager>();
            // Noted before the tap, since success means that the last popup is a different one
            // afterwards.
            const PopupId open = popups.LastPopupId();
            _driver.Tap(close->point);
            _driver.Wait(GlanceSeconds);
            // The rate popup asks whether that was meant.
            const auto& texts = _driver.Get<ILocalizationController>();
            if (const auto yes =
                    _driver.FindTouchable(texts.GetText("Popup.Rate.CloseWarning.YesButton", true)))
                _driver.Tap(yes->point);
            return _driver.WaitUntil([&] { return popups.LastPopupId() != open; }, LongestHold);
        }
    // No close button can be touched yet, so the turn reports no progress and a later one tries
    // again.
    return false;
}

} // namespace wisp
