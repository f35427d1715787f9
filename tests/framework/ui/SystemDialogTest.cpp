/*
 * Runs a bare game to check what it tells the player through system dialogs, link notices and lost
 * connection messages. The tests call a service or tap a button, let time pass and then look at
 * the labels on screen, the open popup or the callbacks that ran. Connection state comes from a
 * setting or a preference, so going offline needs no network.
 */
#include "engine/device/IUrlOpener.h"
#include "engine/input/Input.h"
#include "engine/storage/AppSettings.h"
#include "engine/storage/Preferences.h"
#include "framework/device/network/InternetConnection.h"
#include "framework/ui/dialogs/SystemDialogService.h"
#include "framework/ui/popups/PopupManager.h"
#include "support/BareGame.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

using testing::Contains;
using testing::IsEmpty;

TEST(SystemDialog, OneShowsAtATimeAndAnswersEvenWhileInputIsBlocked) {
    // Declared before the game and so destroyed after it; the owner outlives whatever the game
    // still holds for it.
    Owner blocker;
    BareGame game;
    game.Start();
    game.Spawn(R"({ "components": { "SystemDialogDemo": {} } })");
    game->Step();
    LogCapture log;

    game->Tap("Dialog3");
    EXPECT_FALSE(game->FindTouchable("Dialog1"));
    // Asked for while another dialog is open, this one is not queued: after the answer, the button
    // behind can be tapped straight away.
    game->Get<ISystemDialogService>().Show({"Second", "", {{"Other"}}});
    // The block covers ordinary input, yet the answer has to get through, or an open dialog could
    // not be closed.
    game->Get<Input>().Block(blocker);
    game->Tap("Answer 2");
    game->Get<Input>().Unblock(blocker);

    game->Tap("Dialog1");
    EXPECT_FALSE(game->FindTouchable("Answer 2"));
    // A tap away from the dialog dismisses it. The comparison covers the whole log, so an
    // additional callback would fail it, and the spelling must match what the demo writes.
    game->Tap(Vec2(1, 1));
    EXPECT_EQ(log.text, "Answer 2 click\ndissmis\n");
}

TEST(SystemDialog, NoneShowsOutsideAndroid) {
    BareGame game;
    // Set before the start; the dialog test above leaves the platform alone and does get its
    // dialog.
    game.Set("platform", "ios");
    game.Start().Get<ISystemDialogService>().Show({"Title", "Body", {{"OK"}}});
    EXPECT_THAT(game->Labels(), IsEmpty());
}

TEST(LinkNotice, ShowsALinkForAWhile) {
    BareGame game;
    // The address contains a tag on purpose: the label has to show it literally instead of
    // treating it as markup. The notice is there after 1 second and gone after 5.
    game.Start().Get<IUrlOpener>().OpenURL("https://example.com/<b>");
    game->Wait(1);
    EXPECT_THAT(game->Labels(), Contains("https://example.com/<b>"));
    game->Wait(4);
    EXPECT_THAT(game->Labels(), IsEmpty());
}

TEST(InternetCheck, GuardsAnActionAndShowsThePopupInItsPlace) {
    Owner owner;
    BareGame game;
    auto& internet = game.Start().Get<IInternetConnection>();
    std::string done;
    const auto check = [&] {
        internet.CheckConnection({&owner, [&] { done += "success "; }}, {&owner, [&] { done += "fail "; }},
                                 LostInternetMessage::none);
    };
    check();
    EXPECT_FALSE(game->Get<PopupManager>().IsAnyPopupsOpened());

    game->Get<AppSettings>().Set("reachability", "none");
    // Offline, the check runs the failure callback and opens the popup, even though the caller
    // passed no particular message.
    check();
    EXPECT_EQ(game->Get<PopupManager>().LastPopupId(), PopupId::LostInternet);
    // The waits give the popup time to open before it is tapped and to close before the next one
    // is requested.
    game->Wait(2);
    game->Tap("Close");
    game->Wait(1);

    internet.ShowLostInternetMessage(LostInternetMessage::watchAds, {&owner, [&] { done += "closed"; }});
    game->Wait(2);
    game->Back();
    game->Wait(1);
    EXPECT_EQ(done, "success fail closed");
}

TEST(InternetCheck, ThePlainVariantsUseTheDialog) {
    Owner owner;
    BareGame game;
    Container& services = game.Start().GetWorld().AppServices();
    // Created directly, because the service the game provides answers with the popup instead of
    // the dialog.
    const auto plain = services.Create<InternetConnection>();
    const auto editor = services.Create<EditorInternetConnection>();
    int closes = 0;
    const Callback<> onClose(&owner, [&] { ++closes; });

    plain->ShowLostInternetMessage(LostInternetMessage::none, onClose);
    EXPECT_THAT(game->Labels(), IsEmpty());
    plain->ShowLostInternetMessage(LostInternetMessage::transition, onClose);
    game->Back();
    EXPECT_EQ(closes, 1);
    // For a transition, the editor variant does not run the callback on the back key, so the count
    // stays at 1; for ads its dialog is closed with OK and makes it 2.
    editor->ShowLostInternetMessage(LostInternetMessage::transition, onClose);
    game->Back();
    EXPECT_EQ(closes, 1);
    editor->ShowLostInternetMessage(LostInternetMessage::watchAds, onClose);
    game->Tap("OK");
    EXPECT_EQ(closes, 2);

    EXPECT_TRUE(editor->IsInternetExists());
    // The preference is read on each query, so the same instance reports offline right after the
    // change.
    game->Get<Preferences>().SetInt(EditorInternetConnection::OfflinePreference, 1);
    EXPECT_FALSE(editor->IsInternetExists());
}

} // namespace
} // namespace wisp
