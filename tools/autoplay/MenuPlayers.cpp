/*
 * Gets through the two menus with at most one tap or swipe a turn. Both players call AwaitMenu
 * first and touch the menu only if the scene has survived the wait, input is enabled and no popup
 * is open. Otherwise the turn ends there and a later one tries again.
 */
#include "autoplay/MenuPlayers.h"

#include "autoplay/StreetPlayer.h"
#include "city/menu/MenuChoosePanels.h"
#include "city/menu/MenuMainController.h"
#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "framework/ui/popups/PopupManager.h"

#include <algorithm>

namespace wisp {
namespace {

constexpr float MomentSeconds = 0.5f;
constexpr float FlingUnits = 6;
constexpr float FlingSeconds = 0.1f;

/// Lets a moment pass and answers any popup. True when the menu itself may be touched.
bool AwaitMenu(Driver& driver) {
    // The scene may be replaced during the wait. The handle tells, so that the menu is not looked
    // for in another scene.
    const Handle scene(&driver.GetWorld().SceneServices().Root());
    driver.Wait(MomentSeconds);
    if (!scene || !driver.Get<Input>().IsEnabled())
        return false;
    if (!driver.Get<PopupManager>().IsAnyPopupsOpened())
        return true;
    AnswerPopup(driver);
    return false;
}

} // namespace

ScenePlayer::Turn MainMenuPlayer::TakeTurn() {
    if (AwaitMenu(_driver))
        TryTap(_driver, *_driver.Find<MenuMainStartButton>());
    return {};
}

ScenePlayer::Turn LocationChoicePlayer::TakeTurn() {
    if (!AwaitMenu(_driver))
        return {};
    const auto remoteness = [](const Component* panel) {
        return std::abs(panel->GetTransform().Position().x);
    };
    // The page nearest the middle shows: of pages at x = -20, 1 and 20, the second is chosen.
    // There must be at least one panel.
    const auto* panel = std::ranges::min(_driver.FindAll<MenuChooseBasePanel>(), {}, remoteness);
    const Object& page = panel->GetObject();
    if (panel->LocationId() != LocationId::ComingSoonDashy)
        TryTap(_driver, *panel);
    else
        _driver.Drag(_driver.PixelOf(page), _driver.PixelOf(page, Vec2(FlingUnits, 0)), FlingSeconds);
    return {};
}

} // namespace wisp
