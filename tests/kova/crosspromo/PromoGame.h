#pragma once

#include "engine/storage/Preferences.h"
#include "framework/neighbours/IMonetizationController.h"
#include "kova/KovaDataHolder.h"
#include "kova/crosspromo/ads/BackFillAds.h"
#include "kova/crosspromo/ads/FeaturedAds.h"
#include "support/DataServer.h"
#include "support/Journals.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace wisp {

/// The game on the sample server, with no mediation to show ads of its own accord. There, back-fill takes
/// turns between the bakery and the lagoon, and the lagoon is featured and has the icons.
struct PromoGame : testing::Test {
    using Texts = std::vector<std::string>;

    static inline const std::string ThisApp = "com.velmora.wisp";
    static inline const std::string Bakery = "com.velmora.bakery";
    static inline const std::string Lagoon = "com.velmora.lagoon";

    PromoGame() {
        game.Set("dataServer", server.Url());
        server.Answer(SampleFiles::Mediation, {"{}"});
    }

    /// Starts, or starts again, and waits for everything to come.
    void Run() {
        game.Start();
        FinishDownloads(game);
    }

    CrosspromoController& Promo() { return game->Get<CrosspromoController>(); }
    BackFillController& BackFill() { return Promo().BackFill(); }
    FeaturedController& Featured() { return Promo().Featured(); }
    void BeTeacherApproved() {
        game->Get<IMonetizationController>().SetForcedType(MonetizationType::TeacherApproved);
    }
    void PassMinutes(double minutes) {
        Clock& clock = game->GetWorld().Time();
        clock.SetWall(clock.Wall() + minutes * 60);
    }
    bool CanTap(std::string_view name) { return game->FindTouchable(name).has_value(); }
    std::filesystem::path Cached(const std::string& app, const std::string& file) const {
        return game.Data("AppCache/KOVA/Crosspromo/" + app + "/" + file);
    }
    static std::string StorePage(const std::string& app) { return "market://details?id=" + app; }

    /// Notes the ad's events in `heard`.
    void Hear(AbstractCrosspromoAd& ad, const std::string& prefix = "") {
        ad.OnShow.Subscribe(&_listener, [this, prefix] { heard.push_back(prefix + "show"); });
        ad.OnClick.Subscribe(&_listener, [this, prefix] { heard.push_back(prefix + "click"); });
        ad.OnHide.Subscribe(&_listener, [this, prefix](bool success) {
            heard.push_back(prefix + (success ? "hide" : "skip"));
        });
    }

    DataServer server;
    TestGame game;
    Texts heard;

private:
    Owner _listener;
};

} // namespace wisp
