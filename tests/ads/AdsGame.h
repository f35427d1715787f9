/*
 * Builds a game for the ad tests and records what its ads do. Switches and zones are laid out
 * first and reach the game when Start writes them; StartNetworks and StartLoaded each go one stage
 * further than the one before. The facade's events gather in events and raw log lines in log,
 * while requests to the networks are read back from the journal. A test may start the game several
 * times: the journal and log then keep growing, but StartNetworks and Reload empty events.
 */
#pragma once

#include "ads/AdvertismentController.h"
#include "ads/mediation/MediationController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/storage/AppSettings.h"
#include "framework/logging/IDebugService.h"
#include "framework/logging/LogMessage.h"
#include "framework/neighbours/IAdBehavior.h"
#include "framework/scenes/LevelChanger.h"
#include "platform/standins/ads/DirectAdsStandIn.h"
#include "platform/standins/ads/MediatedAdsStandIn.h"
#include "platform/standins/ads/TestAdCard.h"
#include "support/BareGame.h"
#include "support/Journals.h"
#include "support/Monetization.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace wisp {

/// The game with empty scenes, under an ad-supported type, with mediation data that the test lays out and
/// networks that fill.
class AdsGame : public testing::Test, public Owner {
protected:
    using Strings = std::vector<std::string>;

    AdsGame() {
        game.Set("ads", "fill");
        UseMonetizationType(game, MonetizationType::AdsPriority);
        Switch(R"("ThirdPartyAds": true, "CrosspromoBackFill": true)");
    }

    // Takes the inside of a JSON object without its braces. The whole resource is written each
    // time, so a switch that is left out is not carried over.
    void Switch(const std::string& statuses) {
        game.WriteResource("KOVA/Android/AppInfo.json",
                           R"({"MediationModulesStatuses": {)" + statuses + "}}");
    }
    /// A zone is "Network:id", or just the id of an AdMob zone.
    void Zones(AdType adType, const Strings& zones) {
        Json list = Json::array();
        for (const std::string& zone : zones) {
            // Without a colon, npos + 1 wraps to 0 and the whole string is the id: "a" gives AdMob
            // and "a", while "IronSourceMediation:1" gives IronSourceMediation and "1".
            const size_t colon = zone.find(':');
            list.push_back({{"Network", colon == zone.npos ? "AdMob" : zone.substr(0, colon)},
                            {"ZoneId", zone.substr(colon + 1)}});
        }
        // Adds an entry for the kind and replaces none, so call it once per kind and before Start,
        // which writes the data out.
        data["AdTypesData"].push_back({{"AdType", NameOf(adType)}, {"ZonesData", list}});
    }

    /// As far as the mediation's set-up.
    void Start() {
        game.WriteResource("KOVA/Android/MediationData.json", data.dump());
        game.Start();
        // Has to follow the start, as it subscribes to services of the running game.
        Watch();
        ASSERT_TRUE(game->WaitUntil([this] { return Mediation().CacheRepeateTime() > 0; }));
    }
    /// As far as the networks having started, with nothing loaded from them yet.
    void StartNetworks() {
        Start();
        // The consent test finds no network started after 1.8 seconds and one after 2.2.
        game->Wait(2.2f);
        events.clear();
    }
    void StartLoaded() {
        StartNetworks();
        Reload();
    }
    /// What a pass of the caching loop does, without the wait for one.
    void Reload() {
        // Not every kind need have a mediator, hence the null check.
        for (const AdType adType : EnumValues<AdType>())
            if (AbstractMediationAds* mediator = Mediation().Mediator(adType))
                mediator->Load(true);
        Settle();
        // Drops whatever the loading reported, and also older events that a test has not yet
        // taken.
        events.clear();
    }
    void Settle() { game->Wait(0.25f); }

    // Changes the setting in the running game, whereas game.Set in the constructor comes before
    // the start. Script below is for a single zone of the direct networks.
    void SetAll(const std::string& script) { game->Get<AppSettings>().Set("ads", script); }
    void Script(const std::string& zoneId, AdScript script) {
        game->Get<DirectAdsStandIn>().SetScript(zoneId, script);
    }
    void CloseCard() {
        game->Tap("CloseAd");
        Settle();
    }
    void WatchCard() {
        // Closing the card while the reward is pending counts as skipping it, so this waits until
        // the reward is due no more.
        ASSERT_TRUE(
            game->WaitUntil([this] { return IsCardUp() && !game->Get<TestAdCard>().IsRewardPending(); }));
        CloseCard();
    }

    AdvertismentController& Ads() { return game->Get<AdvertismentController>(); }
    MediationController& Mediation() { return game->Get<MediationController>(); }
    // The index follows the order given to Zones(). The kind must have a mediator, as the pointer
    // is not checked.
    IAdsZone& Zone(AdType adType, size_t index) { return *Mediation().Mediator(adType)->Zones().at(index); }
    bool IsCardUp() { return game->Get<TestAdCard>().IsShown(); }
    bool IsBannerUp() { return game->FindTouchable("AdBanner").has_value(); }
    bool IsMuted() { return game->Get<AudioMixer>().ListenerVolume() == 0; }
    long Logged(const std::string& line) { return std::ranges::count(log, line); }
    // Leaves the list empty, so that the next check sees only what came after this one.
    Strings TakeEvents() { return std::exchange(events, {}); }

    /// What the stand-ins were asked under this name.
    std::vector<Json> Calls(const std::string& call) {
        // Covers all starts of the test, so counts add up over them and back() is the latest call.
        std::vector<Json> calls = JournalOf(game, "ads");
        std::erase_if(calls, [&](const Json& entry) { return entry["call"] != call; });
        return calls;
    }
    Strings ZonesAsked(const std::string& call) {
        Strings zones;
        for (const Json& entry : Calls(call))
            zones.push_back(entry["zone"]);
        return zones;
    }

    BareGame game;
    Json data = Json::parse(R"({"AdaptersData": {"AdMobAdapterData": {"AppId": "app"},
                                                 "IronSourceAdapterData": {"AppId": "app"}}})");
    /// The facade's events about shows.
    Strings events;
    Strings log;

private:
    void Watch() {
        // The word is copied into the handler, which outlives this call. A close reads "closed
        // AdMob<a>"; shows and rewards have the tag put straight after, as in "showed
        // AdMob<b>Tag".
        const auto note = [this](std::string what) {
            return [this, what](const std::string& id, AdType) { events.push_back(what + " " + id); };
        };
        Ads().OnClosed.Subscribe(this, note("closed"));
        Ads().OnClicked.Subscribe(this, note("clicked"));
        Ads().OnFailedShowed.Subscribe(this, note("failed"));
        Ads().OnShowed.Subscribe(this, [this](const std::string& id, AdType, const std::string& tag) {
            events.push_back("showed " + id + tag);
        });
        Ads().OnRewardRecieved.Subscribe(this, [this](const std::string& id, const std::string& tag) {
            events.push_back("reward " + id + tag);
        });
        game->Get<IDebugService>().OnRawLog.Subscribe(
            this, [this](const LogMessage& line) { log.push_back(line.message); });
    }
};

} // namespace wisp
