/*
 * Starts the game with chosen built-in data, forced types or build flavours and checks which
 * monetization type results, and whether the ads label shows. No server is set up here, so new
 * data arrives only when a test hands it to the holder.
 */
#include "support/Monetization.h"

#include "Languages.h"
#include "framework/neighbours/IContentService.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/neighbours/IMonetizationController.h"
#include "kova/KovaDataHolder.h"
#include "kova/monetization/ContentServiceInstaller.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

constexpr const char* BuiltIn = "KOVA/Android/MonetizationData.json";

TEST(MonetizationController, PicksByLanguageWhenDataArrivesAndOnlyThen) {
    TestGame game;
    OfferFourLanguages(game);
    game.WriteResource(BuiltIn, R"({"Default": {"MonetizationType": "NoAds"}, "List": [
        {"LanguageCode": "en", "MonetizationType": "AdsPriority"},
        {"LanguageCode": "ru", "MonetizationType": "TeacherApproved"}]})");
    auto& monetization = game.Start().Get<IMonetizationController>();
    auto& holder = game->Get<KovaDataHolder>();
    Owner listener;
    int updates = 0;
    // Subscribed after the start, so the choice made while starting is not counted.
    monetization.OnMonetizationTypeUpdated.Subscribe(&listener, [&] { ++updates; });

    // The game starts in English with AdsPriority, and each case differs from the one before it.
    // That is what makes the check for the old type below meaningful.
    const std::pair<const char*, MonetizationType> cases[] = {{"de", MonetizationType::NoAds},
                                                              {"ru", MonetizationType::TeacherApproved},
                                                              {"en", MonetizationType::AdsPriority}};
    for (const auto& [language, type] : cases) {
        game->Get<ILocalizationController>().LocalizationChange(language, true);
        EXPECT_NE(monetization.MonetizationType(), type);
        // Hands the holder a copy of what it already has. The arrival alone makes the controller
        // choose again, even with the same content.
        holder.SetMonetizationData(MonetizationData(*holder.MonetizationData()));
        EXPECT_EQ(monetization.MonetizationType(), type);
        EXPECT_EQ(monetization.TeacherApproved(), type == MonetizationType::TeacherApproved);
    }
    EXPECT_EQ(updates, 3);

    // Data with the bare flag and no type: the type is Unknown, but the flag still counts.
    holder.SetMonetizationData(*ParseJson<MonetizationData>(R"({"TeacherApproved": true})"));
    EXPECT_EQ(monetization.MonetizationType(), MonetizationType::Unknown);
    EXPECT_TRUE(monetization.TeacherApproved());
    EXPECT_FALSE(monetization.TeacherApprovedBannerDisabled());
}

TEST(MonetizationController, AForcedTypeLeavesTheTeacherApprovedModeUntilItIsLifted) {
    TestGame game;
    game.Start().Get<IMonetizationController>().SetForcedType(MonetizationType::AdsPriorityReward);
    // The forced type was set in the previous run, so it has to survive a restart. Unknown is the
    // value that lifts it.
    auto& monetization = game.Start().Get<IMonetizationController>();
    EXPECT_EQ(monetization.MonetizationType(), MonetizationType::AdsPriorityReward);
    EXPECT_FALSE(monetization.TeacherApproved());
    monetization.SetForcedType(MonetizationType::Unknown);
    EXPECT_TRUE(monetization.TeacherApproved());

    UseMonetizationType(game, MonetizationType::CustomPriority2);
    EXPECT_EQ(game.Start().Get<IMonetizationController>().MonetizationType(),
              MonetizationType::CustomPriority2);

    // With no usable data at all the type is Unknown as well, but this time the teacher-approved
    // mode is off.
    game.WriteResource(BuiltIn, "null");
    EXPECT_EQ(game.Start().Get<IMonetizationController>().MonetizationType(), MonetizationType::Unknown);
    EXPECT_FALSE(game->Get<IMonetizationController>().TeacherApproved());
}

TEST(AdsVersionElement, ShowsInEveryFlavourButPremiumFromItsFirstFrame) {
    for (const BuildType flavour : EnumValues<BuildType>()) {
        // The flavour is bound while the game starts, so each one needs a game of its own.
        TestGame game;
        game.rebind = [flavour](Container& container) {
            ContentServiceInstaller::InstallBindings(container, flavour);
        };
        EXPECT_EQ(game.Start().Get<IContentService>().BuildType(), flavour);
        Object& element = game.Spawn(R"({"components": {"AdsVersionElement": {}}})");
        // The element is still active right after it is spawned and settles its state in the first
        // step.
        EXPECT_TRUE(element.IsActive());
        game->Step();
        EXPECT_EQ(element.IsActive(), flavour != BuildType::Premium);
        // Switching it on by hand must not bring it back in Premium, and this holds at once,
        // without another step.
        element.SetActive(true);
        EXPECT_EQ(element.IsActive(), flavour != BuildType::Premium);
    }
}

} // namespace
} // namespace wisp
