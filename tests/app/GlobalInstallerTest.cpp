#include "city/holiday/HolydayController.h"
#include "engine/core/Container.h"
#include "engine/core/Service.h"
#include "framework/core/FileManager.h"
#include "framework/core/SessionService.h"
#include "framework/core/saves/SavesService.h"
#include "framework/ids/PopupId.h"
#include "framework/ui/popups/PopupManager.h"
#include "kova/KovaDataHolder.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

/// What the game's services had done when the start-up came to a given priority.
struct Seen {
    bool savesWritten = false;
    bool firstLaunch = false;
    bool appStarted = false;
    bool popupListLoaded = false;
    bool remoteDataLoaded = false;
};

/// Starts after every service of the game that has the same priority, and looks around.
template <int Priority>
class Witness : public Service, public IInitializable {
public:
    explicit Witness(std::function<void()> look) : _look(std::move(look)) {}
    void Initialize() override { _look(); }

private:
    std::function<void()> _look;
};

class GlobalInstallerTest : public testing::Test {
protected:
    GlobalInstallerTest() {
        game.rebind = [this](Container& container) {
            Watch<-101>(container);
            Watch<-100>(container);
            Watch<-30>(container);
            Watch<0>(container);
            Watch<10>(container);
        };
    }

    template <int Priority>
    void Watch(Container& container) {
        container.Bind<Witness<Priority>>([this, &container] {
            Seen& seen = this->seen[Priority];
            seen.savesWritten = container.Resolve<FileManager>().IsFileExists(SavesService::SaveFileName);
            seen.firstLaunch = container.Resolve<SessionService>().IsFirstLaunch();
            seen.appStarted = container.Resolve<SavesService>().AppFlags().AppStarted();
            seen.popupListLoaded = container.Resolve<PopupManager>().IsPopupExist(PopupId::Win);
            seen.remoteDataLoaded = container.Resolve<KovaDataHolder>().MonetizationData().has_value();
        });
        container.SetPriority<Witness<Priority>>(Priority);
    }

    TestGame game;
    std::map<int, Seen> seen;
};

TEST_F(GlobalInstallerTest, TheSaveFileAndSessionStartFirstAndTheRemoteDataLast) {
    game.Start();

    // The session reads the save file's mark before anybody else has set it.
    EXPECT_TRUE(seen[-101].savesWritten);
    EXPECT_FALSE(seen[-101].firstLaunch);
    EXPECT_FALSE(seen[-101].appStarted);
    EXPECT_TRUE(seen[-100].firstLaunch);
    EXPECT_TRUE(seen[-100].appStarted);

    // Scenes' popup factories start later still.
    EXPECT_FALSE(seen[-100].popupListLoaded);
    EXPECT_TRUE(seen[-30].popupListLoaded);

    // Whoever listens for remote data is listening before any arrives.
    EXPECT_FALSE(seen[0].remoteDataLoaded);
    EXPECT_TRUE(seen[10].remoteDataLoaded);

    EXPECT_FALSE(game->Get<HolydayController>().IsNewYear());
}

} // namespace
} // namespace wisp
