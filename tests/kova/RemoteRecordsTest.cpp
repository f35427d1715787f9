/*
 * Checks the functions that stand between a server's text and the rest of the game. JSON is parsed
 * into records and read back field by field, path builders are compared with the exact text they
 * must give, and links are sorted into accepted and refused. No game is started and the tests
 * share no state; the one engine object is a Clock whose offset turns a parsed date into seconds.
 */
#include "engine/time/Clock.h"
#include "kova/KovaDataHolder.h"
#include "kova/ServerInput.h"
#include "kova/loading/LoadPaths.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

using namespace testing;
using namespace LoadPaths;

TEST(RemoteRecords, AnUnknownNameIsForgivenExceptInABannerType) {
    // An unknown MediationMode falls back to Velmora and an unknown Network to Unknown, so one new
    // name costs neither the record nor its neighbours. Price, which the record does not know, is
    // gone from the text written back.
    const auto mediation =
        ParseJson<MediationData>(R"({"$type": "Anything", "MediationMode": "Later", "AdTypesData": [
        {"AdType": 2, "ZonesData": [{"Network": "AdMob", "ZoneId": "x", "Price": 3}, {"Network": "Later"}]}]})")
            .value();
    EXPECT_EQ(mediation.mediationMode, MediationMode::Velmora);
    EXPECT_EQ(
        ToJsonText(mediation.adTypesData),
        R"([{"AdType":"Interstitial","ZonesData":[{"Network":"AdMob","ZoneId":"x","SecondaryZoneId":""},)"
        R"({"Network":"Unknown","ZoneId":"","SecondaryZoneId":""}]}])");
    EXPECT_THAT(ToJsonText(mediation), Not(HasSubstr("LastUpdateTime")));

    EXPECT_TRUE(TryParseJson<AppLocalization>(R"({"BannerType": 1})"));
    // Here an unknown name fails the whole parse, while the bare number above passes.
    EXPECT_FALSE(TryParseJson<AppLocalization>(R"({"BannerType": "Hologram"})"));
    // The largest unsigned 32-bit value, which a signed field of that width could not hold.
    EXPECT_EQ(ParseJson<AssetBundleData>(R"({"Crc": 4294967295})")->crc, 0xffffffff);
}

TEST(RemoteRecords, WhatAServerLeavesOutIsOffOrMissing) {
    for (
        const char* text :
        {"{}",
         R"({"CommonInfo": null, "MediationModulesStatuses": null, "AppLocalizationData": {"Default": null, "List": null}})"}) {
        const auto info = ParseJson<Kova::AppInfoData>(text).value();
        EXPECT_EQ(info.commonInfo.storeUrl, "");
        EXPECT_FALSE(info.mediationModulesStatuses.crosspromoBackFill);
        // With neither a default nor a list there is no entry to give, so a caller must be ready
        // for a null pointer.
        EXPECT_EQ(info.appLocalizationData.For("en"), nullptr);
    }
}

TEST(RemoteRecords, ALanguageTakesItsFirstExactEntryElseTheDefault) {
    const auto icons = ParseJson<IconData>(R"({"Default": {"BundleId": "default"}, "List": [
        {"LanguageCode": "pt", "BundleId": "first", "IconTypeSettings": [{"IconType": "WinPopup", "LimitShow": 2}]},
        {"LanguageCode": "pt", "BundleId": "second"}]})")
                           .value();
    EXPECT_EQ(icons.For("pt")->bundleId, "first");
    // The match is exact: neither another case nor a longer code finds the pt entry, and both fall
    // to the default.
    EXPECT_EQ(icons.For("PT")->bundleId, "default");
    EXPECT_EQ(icons.For("pt-br")->bundleId, "default");
    EXPECT_EQ(icons.For("pt")->iconTypeSettings.at(0).AdvertismentType(), "WINPOPUP");
    EXPECT_EQ(icons.For("pt")->iconTypeSettings.at(0).limitShow, 2);
}

TEST(RemoteRecords, AnEventsDateWithoutAZoneIsLocalAlsoOutOfTheCache) {
    constexpr int Hour = 3600;
    Clock clock;
    clock.SetUtcOffset(2 * Hour);
    const auto read = ParseJson<EventData>(
        R"({"StartDate": "1970-01-01T05:00:00", "EndDate": "1970-01-01T05:00:00-01:00"})");
    // Writing and parsing again must keep whether a zone was given, or a local date would come
    // back as a fixed one.
    const auto cached = ParseJson<EventData>(ToJsonText(read.value())).value();
    // 05:00 local at an offset of +2 hours is 03:00 UTC, three hours after the epoch.
    EXPECT_EQ(cached.startDate.By(clock).seconds, 3 * Hour);
    // 05:00 at -01:00 is 06:00 UTC, and the clock's own offset plays no part.
    EXPECT_EQ(cached.endDate.By(clock).seconds, 6 * Hour);
    EXPECT_FALSE(TryParseJson<EventData>(R"({"StartDate": "soon"})"));
}

TEST(LoadPaths, NameAPromotedAppsFiles) {
    // An empty category or language is accepted and leaves a double slash, and the URL escapes a
    // space as %20.
    const std::pair<CheckedPath, std::string> cases[] = {
        {GetCrosspromoResourceUrl(Platform::Android, "kids", "a.b", AdType::Rewarded, "pt-br", ".mp4"),
         "Android/kids/AppsInfo/a.b/Resources/Rewarded/Rewarded_pt-br.mp4"},
        {GetCrosspromoIconUrl(Platform::iOS, "", "a.b", CrosspromoIconType::WinPopup),
         "iOS//AppsInfo/a.b/Resources/IconBig.png"},
        {GetCrosspromoIconUrl(Platform::iOS, "for kids", "a.b", CrosspromoIconType::Small),
         "iOS/for%20kids/AppsInfo/a.b/Resources/IconSmall.png"},
        {GetCrosspromoIconCachePath("a.b", CrosspromoIconType::WinPopup), "KOVA/Crosspromo/a.b/Icon_Big.png"},
        {GetCrosspromoImageCachePath("a.b", AdType::Banner, ""), "KOVA/Crosspromo/a.b//Banner.png"},
        {GetCrosspromoVideoCachePath("a.b", AdType::Rewarded, "de"), "KOVA/Crosspromo/a.b/de/Rewarded.mp4"},
        {GetCrosspromoResourcePreCachePath(Platform::iOS, AdType::Banner, ""),
         "KOVA/iOS/Crosspromo/BackFillPreCache/Banner"},
        {BackFillPreCacheAppInfoPath.GetResourcesPath(Platform::iOS),
         "KOVA/iOS/Crosspromo/BackFillPreCache/MainAppInfo"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(path, expected);
}

TEST(LoadPaths, RefuseAServersTextThatIsNotOneName) {
    // The explicit length 3 keeps the zero byte inside the string; without it the text would end
    // at "a" and be a valid name.
    const std::string hostile[] = {
        "..", ".", "a/b", "/etc", "a\\b", "a?b", "a#b", "%2e%2e", "a\nb", {"a\0b", 3}, std::string(300, 'a')};
    for (const std::string& text : hostile) {
        EXPECT_FALSE(AppInfoPath.GetUrl(Platform::Android, text, "a.b")) << text;
        EXPECT_FALSE(AppInfoPath.GetUrl(Platform::Android, "kids", text)) << text;
        EXPECT_FALSE(GetCrosspromoResourceUrl(Platform::Android, "kids", "a.b", AdType::Banner, text, ".png"))
            << text;
        EXPECT_FALSE(GetCrosspromoImageCachePath("a.b", AdType::Banner, text)) << text;
        EXPECT_FALSE(GetCrosspromoAppInfoCachePath(text)) << text;
    }
    // An empty app name is refused, unlike the empty category and language in the test above.
    EXPECT_FALSE(GetCrosspromoAppInfoCachePath(""));
}

TEST(KovaUtils, OnlyWebAndStoreLinksAreSafe) {
    for (const char* url : {"https://a.example", "HTTP://a.example", "market://details?id=a.b"})
        EXPECT_TRUE(Kova::ServerInput::IsSafeLink(url)) << url;
    for (const char* url :
         {"", "https", "file:///etc/passwd", "mailto:a@b?x=https://", " https://a", "https://a\nb"})
        EXPECT_FALSE(Kova::ServerInput::IsSafeLink(url)) << url;
}

} // namespace
} // namespace wisp
