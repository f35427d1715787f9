/*
 * Opens, hides and closes popups in a bare game and checks the stack of ids, the order of events,
 * the dim behind them and whether the scene can be touched. The fixture writes its own config and
 * popup files before the game starts, then records each show, hide and close as a line of text.
 * Popups change over several frames, so a test either waits with Settle until input is on again,
 * or leaves the wait out on purpose to make a request in the middle of a change. The manager must
 * then park, refuse or drop that request without losing count of its stack.
 */
#include "engine/base/Resources.h"
#include "engine/graphics/RectRenderer.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/AbstractPopupScreen.h"
#include "framework/ui/popups/PopupCamera.h"
#include "framework/ui/popups/PopupManager.h"
#include "support/BareGame.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Neighbours : IMonetizationController, ISoundManager {
    wisp::MonetizationType MonetizationType() const override { return {}; }
    wisp::MonetizationType ForceMonetizationType() const override { return {}; }
    bool TeacherApproved() const override { return teacherApproved; }
    bool TeacherApprovedBannerDisabled() const override { return false; }
    void SetForcedType(wisp::MonetizationType) override {}

    void PlaySfx(std::string_view, std::string_view, Callback<>, bool, bool) override {}
    void StopSound(SoundKeyType, std::string_view, float) override {}
    // Remembers the last volume asked for, whatever the key, so the tests can see the music go
    // down and come back.
    void ChangeSoundVolume(SoundKeyType, std::string_view, float volume, float) override { music = volume; }

    bool teacherApproved = false;
    float music = 1;
};

/// Win and Reward can be closed at once, Rate holds its button back, Settings is a page, and Push asks.
class PopupTest : public testing::Test, public Owner {
protected:
    using enum PopupId;

    PopupTest() {
        // Three entries cannot be opened, each for its own reason: Missing has no file, Malformed
        // names an unknown component, and the round button is no popup.
        game.WriteResource("Configs/PopupsConfig.json", R"([
            { "PopupId": "Win", "ResourcesPath": "Prompt" }, { "PopupId": "Reward", "ResourcesPath": "Prompt" },
            { "PopupId": "Rate", "ResourcesPath": "Patient" }, { "PopupId": "Settings", "ResourcesPath": "Page" },
            { "PopupId": "Push", "ResourcesPath": "Confirm" },
            { "PopupId": "SuperEventCat", "ResourcesPath": "Missing" },
            { "PopupId": "SuperEventFire", "ResourcesPath": "Malformed" },
            { "PopupId": "Languages", "ResourcesPath": "GUI/RoundButton" },
            { "PopupId": "LostInternet", "ResourcesPath": "Popups/LostInternet" }])");
        game.WriteResource("Patient.json",
                           R"({ "template": "Popups/Window", "components": { "PopupScreenWindow": {
            "window": "Window", "closeButton": "Close", "closeButtonScaleForTeacherApproved": 1.5 } } })");
        game.WriteResource("Malformed.json", R"({ "components": { "NoSuchThing": {} } })");
        // Builds on Patient and changes just the delay of the close button, so both kinds share
        // the window and the enlarged button.
        game.WriteResource("Prompt.json", R"({ "template": "Patient",
            "components": { "PopupScreenWindow": { "closeButtonShowTime": 0 } } })");
        game.WriteResource("Page.json", R"({ "template": "Popups/Window", "components": {
            "RectRenderer": { "alpha": 0.8 },
            "PopupScreenFullscreen": { "settings": { "popupType": "fullscreen" }, "closeButton": "Close",
                                       "mainBG": ["."], "elems": ["Content"], "labels": ["Title"] } } })");
        // The button finds its popup through "..", the object it is a child of.
        game.WriteResource("Confirm.json", R"({ "components": { "ConfirmExitPopup": { "window": "Yes" } },
            "children": [{ "name": "Yes", "template": "GUI/RoundButton",
                           "components": { "ConfirmExitButton": { "confirmExitPopup": ".." } } }] })");
        game.rebind = [this](Container& container) {
            container.BindInstance(neighbours).As<IMonetizationController, ISoundManager>();
        };
        popups = &game.Start().Get<PopupManager>();
        // Stands at the left, clear of the window, so whether it can be touched depends on the
        // shield over the scene.
        game.Spawn(R"({ "name": "Behind", "template": "GUI/RoundButton", "position": [-9, 0] })");
        Record(popups->OnPopupShow, "show ");
        Record(popups->OnPopupHide, "hide ");
        Record(popups->OnPopupClose, "close ");
    }

    void Record(Event<PopupId>& event, std::string verb) {
        // The verb is captured by copy because the subscription outlives this call.
        event.Subscribe(this, [this, verb](PopupId id) { heard.push_back(verb + std::string(NameOf(id))); });
    }
    // Returns with the popup fully open. Tests that need to act during the change call ShowPopup
    // directly.
    void Open(PopupId id, Arguments arguments = {}) {
        popups->ShowPopup(id, {}, std::move(arguments));
        Settle();
    }
    void Settle() {
        // A failed assertion leaves only this function; the test that called it goes on, already
        // marked as failed.
        ASSERT_TRUE(game->WaitUntil([this] { return popups->PopupCamera().InputEnabled(); }));
    }
    AbstractPopupScreen& Shown() {
        // Popups that wait in the stack have no screen in the scene, so exactly one is expected
        // however many ids are open.
        const auto shown = game->FindAll<AbstractPopupScreen>();
        EXPECT_EQ(shown.size(), 1u);
        return *shown.at(0);
    }
    float Dim() { return popups->GetObject().Find("Dim")->Require<RectRenderer>().Alpha(); }
    bool SceneIsTouchable() { return game->FindTouchable("Behind").has_value(); }

    Neighbours neighbours;
    std::vector<std::string> heard;
    BareGame game;
    PopupManager* popups = nullptr;
};

TEST_F(PopupTest, PopupsStackDimTheSceneAndGiveItBack) {
    Open(Win);
    EXPECT_FLOAT_EQ(Dim(), 0.7f);
    EXPECT_EQ(neighbours.music, 0.5f);
    EXPECT_FALSE(SceneIsTouchable());

    // Win starts to hide for Rate, and Reward takes Rate's place before that is over, so Rate is
    // neither shown nor put on the stack.
    popups->ShowPopup(Rate);
    Open(Reward);
    EXPECT_THAT(popups->OpenedPopupIds(), ElementsAre(Win, Reward)) << "only the latest request waits";
    EXPECT_EQ(Shown().GetTransform().LocalPosition().z, 75);

    // The first tap closes Reward and brings Win back; the second closes Win.
    for (int i = 0; i < 2; ++i) {
        game->Tap("Close");
        Settle();
    }
    // The newcomer is announced before the old popup's hide, and likewise Win is shown again
    // before the close of Reward is reported.
    EXPECT_THAT(heard,
                ElementsAre("show Win", "show Reward", "hide Win", "show Win", "close Reward", "close Win"));
    EXPECT_EQ(popups->LastPopupId(), None);
    EXPECT_EQ(neighbours.music, 1);
    EXPECT_FALSE(popups->PopupCamera().CameraEnabled());
    EXPECT_TRUE(SceneIsTouchable());
}

TEST_F(PopupTest, TheCloseButtonIsHeldBackUntilItHasComeUpOnce) {
    Open(Rate);
    game->Wait(3.6f);
    // Refused while the button is held back, and the callback must not run for a refused close.
    // The button comes up between 3.6 and 3.9 seconds.
    popups->ClosePopup({this, [] { ADD_FAILURE(); }});
    game->Wait(0.3f);
    EXPECT_TRUE(Shown().IsAvailableToClose());

    Open(Win);
    popups->ClosePopup();
    Settle();
    // Rate is back after Win was closed above it, and can be closed straight away because its
    // button has been up before.
    game->Tap("Close");
    Settle();
    EXPECT_FALSE(popups->IsAnyPopupsOpened());

    neighbours.teacherApproved = true;
    Open(Rate);
    game->Wait(0.6f);
    // With the approval set, the same popup lets go of its button within 0.6 seconds and shows it
    // at the authored 1.5.
    EXPECT_TRUE(Shown().IsAvailableToClose());
    EXPECT_FLOAT_EQ(Shown().GetObject().Find("Close")->GetTransform().LocalScale().x, 1.5f);
}

TEST_F(PopupTest, ARequestMadeDuringACloseIsNotLost) {
    Open(Win);
    Open(Reward);
    popups->ClosePopup();
    // Asked for while Reward is still closing: Rate then opens on top of Win, which would
    // otherwise have come back by itself.
    Open(Rate);
    EXPECT_THAT(popups->OpenedPopupIds(), ElementsAre(Win, Rate));
    EXPECT_EQ(Shown().PopupData().popupId, Rate);
}

TEST_F(PopupTest, ASecondCloseDuringTheHideClosesNothingMore) {
    Open(Win);
    Open(Reward);
    int closes = 0;
    for (int i = 0; i < 2; ++i) {
        popups->ClosePopup({this, [&] { ++closes; }});
        // One frame is too short for the hide to end, so the second close meets a popup that is
        // already closing. It neither runs its callback nor reaches Win below.
        game->Step();
    }
    game->Wait(1);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(popups->OpenedPopupIds(), ElementsAre(Win));
}

TEST_F(PopupTest, ACloseDuringAHideClosesThePopupThatIsHiding) {
    Open(Win);
    popups->ShowPopup(Reward);
    // Win is on its way out to make room for Reward. The close goes to Win, so it leaves the stack
    // while Reward still opens.
    popups->ClosePopup();
    Settle();
    EXPECT_THAT(popups->OpenedPopupIds(), ElementsAre(Reward));
}

TEST_F(PopupTest, WhatCannotBeOpenedLeavesTheShownPopupStanding) {
    LogCapture log;
    Open(Win);
    // This id is not in the config. The wait inside Open also proves that a failed request gives
    // the input back.
    Open(NewYearReward);
    EXPECT_TRUE(log.Has("Popup with id: NewYearReward not found in dictionary"));
    EXPECT_THAT(heard, ElementsAre("show Win"));

    Open(Languages);
    EXPECT_TRUE(log.Has("AbstractPopupScreen component not found with path: GUI/RoundButton"));
    Open(SuperEventCat);
    EXPECT_TRUE(log.Has("Missing.json"));
    Open(SuperEventFire);
    EXPECT_TRUE(log.Has("Malformed.json"));
    EXPECT_THAT(popups->OpenedPopupIds(), ElementsAre(Win));
    // After four failures Win is not just on the stack but can still be closed by hand.
    EXPECT_TRUE(game->FindTouchable("Close"));
}

TEST_F(PopupTest, ASceneChangeSilentlyDropsPopupsAndTheParkedRequest) {
    Open(Win);
    popups->ClosePopup();
    // Parked behind the closing Win, so the scene change has both a running close and a waiting
    // request to drop.
    popups->ShowPopup(Reward);
    // Forgets what came before, so that the check below covers just the time of the scene change.
    heard.clear();
    game->Get<LevelChanger>().StartLoadLevel(LevelId::MenuMain, false);
    // A request made while the level is being changed is dropped as well.
    popups->ShowPopup(Rate);
    game->Wait(1);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(popups->PopupCamera().InputEnabled());
    EXPECT_FALSE(popups->PopupCamera().BlockColliderEnabled());
    EXPECT_EQ(Dim(), 0);

    // Shows that nothing is left over: the manager opens and closes as usual, with one event for
    // each.
    Open(Win);
    popups->ClosePopup();
    Settle();
    EXPECT_THAT(heard, ElementsAre("show Win", "close Win"));
}

TEST_F(PopupTest, APageFadesInWithoutTheDimAndStillShieldsTheScene) {
    Open(Win);
    popups->ClosePopup();
    // Opened while Win is still closing, so the dim that Win had put up must be gone although a
    // popup is on show.
    Open(Settings);
    game->Wait(0.1f);
    EXPECT_EQ(Dim(), 0);
    EXPECT_FALSE(SceneIsTouchable());
    // The fade ends at the background's authored alpha of 0.8 and not at 1.
    EXPECT_FLOAT_EQ(Shown().GetObject().Require<RectRenderer>().Alpha(), 0.8f);
    EXPECT_FLOAT_EQ(Shown().GetObject().Find("Content")->GetTransform().LocalScale().x, 1);

    game->Wait(3.2f);
    // A page holds its close button back too: it is not ready 3.3 seconds after opening and is by
    // 3.7.
    EXPECT_FALSE(Shown().IsAvailableToClose());
    game->Wait(0.4f);
    game->Tap("Close");
    Settle();
    EXPECT_TRUE(SceneIsTouchable());
}

TEST_F(PopupTest, PopupsGetTheirArguments) {
    int calls = 0;
    const Callback<> count(this, [&] { ++calls; });
    Open(LostInternet, {count});
    // Opening Push hides the first popup, which makes the first call; its own button makes the
    // second.
    Open(Push, {count});
    EXPECT_EQ(calls, 1) << "the lost-internet popup calls back after any hide";
    game->Tap("Yes");
    EXPECT_EQ(calls, 2);
    Settle();
    // Confirming closes Push, and the popup below comes back.
    EXPECT_EQ(popups->LastPopupId(), LostInternet);
}

TEST_F(PopupTest, HiddenPopupsCanBeTakenOutOfTheStack) {
    for (const PopupId id : {Win, Rate, Settings, Reward})
        Open(id);
    // Takes out Settings, the one just below the shown Reward, and leaves the others in order.
    popups->RemovePenultPopupFromStack();
    EXPECT_THAT(popups->OpenedPopupIds(), ElementsAre(Win, Rate, Reward));
    popups->RemoveAllFromStack();
    // All means all that are hidden: the popup on show keeps its place.
    EXPECT_THAT(popups->OpenedPopupIds(), ElementsAre(Reward));
    popups->HidePopup();
    Settle();
    popups->ClosePopup();
    // Checked without waiting, since the popup was already out of sight when it was closed.
    EXPECT_TRUE(SceneIsTouchable());
}

TEST_F(PopupTest, ADimThatHidesAtOnceSetsItsColliderAtOnce) {
    std::string camera = game->Get<Resources>().Read("Popups/PopupCamera.json");
    const std::string_view field = R"("dummyCollider": "Dim")";
    // Adds the field right behind an existing one, so the text searched for must match the file
    // exactly, spaces included.
    camera.insert(camera.find(field) + field.size(), R"(, "dummyHideTime": 0)");
    game.WriteResource("Popups/PopupCamera.json", camera);
    // Starts the game again so that the changed file is read, and takes the manager from this
    // start instead of the fixture's pointer.
    auto& dim = game.Start().Get<PopupManager>().PopupCamera();
    // Going from false to true and back makes sure that the collider follows each call and is not
    // left from the one before.
    for (const bool blocks : {false, true, false}) {
        dim.ShowDummy();
        dim.HideDummy(blocks);
        EXPECT_EQ(dim.BlockColliderEnabled(), blocks);
    }
}

} // namespace
} // namespace wisp
