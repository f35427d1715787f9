/*
 * Runs the game and works its debug panel by tapping points that the game reports as touchable, so
 * a test fails when a widget is covered or out of reach. A start helper has to come first, because
 * the others read services from the running game. A caption leads to a button, and the button to a
 * scroll position and a tap; OpenPage and Pick chain such presses.
 */
#pragma once

#include "debug_panel/AbstractDebugModule.h"
#include "debug_panel/DebugModuleView.h"
#include "debug_panel/DebugPanel.h"
#include "engine/input/Input.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/scroll/PagedScrollableArea.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wisp {

/// The real game, in which the panel is worked by touches.
class PanelGame : public testing::Test {
protected:
    void StartInMenu() {
        game.Start();
        Load(LevelId::MenuMain);
    }

    // The flag is set before the start; tests that begin this way open pages without switching the
    // panel on first.
    void StartEnabled() {
        game.Set("development", "true");
        StartInMenu();
    }

    void Load(LevelId level) {
        game->Get<LevelChanger>().LoadLevel(level);
        game->Wait(0.1f);
    }

    DebugPanel& Panel() { return game->Get<DebugPanel>(); }
    bool IsOpen() { return Panel().CurrentPanelView().window->IsActive(); }
    bool IsInputEnabled() { return game->Get<Input>().IsEnabled(); }
    LevelId Level() { return game->Get<LevelChanger>().CurrentLevel(); }

    /// Scrolls until it is in view, then taps it.
    void Press(Object& widget) {
        constexpr int Stops = 40;
        auto* scroll = widget.GetInParents<PagedScrollableArea>();
        // The scroll value goes 0, 0.025, 0.05 and so on up to 1, 41 positions in all, and stays
        // at the first where the widget can be touched. A widget outside a scroll area skips the
        // loop.
        for (int stop = 0; scroll && stop <= Stops && !game->FindTouchable(widget); ++stop)
            scroll->SetValue(static_cast<float>(stop) / Stops);
        // The notice of an opened link covers the top of the screen for a while.
        if (!game->WaitUntil([&] { return game->FindTouchable(widget).has_value(); }))
            throw std::runtime_error("Cannot reach " + widget.Path() + " among " +
                                     testing::PrintToString(game->Labels()));
        game->Tap(game->FindTouchable(widget)->point);
    }

    void Press(const std::string& caption, Object* within = nullptr) {
        // Takes the first button whose name equals the caption exactly, so a caption that occurs
        // twice needs a narrower object in within.
        for (auto* button : (within ? *within : Panel().GetObject()).GetAllInChildren<AbstractDebugButton>())
            if (button->Name() == caption)
                return Press(button->GetObject());
        throw std::runtime_error("No button says " + caption);
    }

    void Choose(const std::string& option) {
        Press(option, &Panel().CurrentPanelView().optionList->GetObject());
    }

    void Pick(const std::string& current, const std::string& option) {
        Press(current);
        Choose(option);
    }

    AbstractDebugModule& OpenPage(const std::string& name) {
        // Tapped only while closed, so a test can go from page to page in an open panel.
        if (!IsOpen())
            Press("Debug panel");
        Press(name + " page", &Panel().CurrentPanelView().modulesListScrollableObject->GetObject());
        return *Panel().ModuleView().CurrentModule();
    }

    bool Shows(const std::string& words) {
        return std::ranges::any_of(game->Labels(),
                                   [&](const std::string& text) { return text.find(words) != text.npos; });
    }

    TestGame game;
};

} // namespace wisp
