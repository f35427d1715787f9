/*
 * Tests three separate tools: a spreadsheet loader, a second localisation controller, and a word
 * filter. The first two run in a bare game and are created through the world's services, with a
 * loopback server or written resources as input. The filter is a plain function of its text.
 */
#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/core/FileManager.h"
#include "localisation/Censor.h"
#include "localisation/alternative/AlternativeLocalizationController.h"
#include "localisation/import/SpreadsheetLoader.h"
#include "support/BareGame.h"
#include "support/DataServer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace wisp {

TEST(SpreadsheetLoaderTest, ReadsASheetOrSaysWhatWentWrong) {
    // Each document tests another step of cutting the JSON out of its wrapper. The good one has
    // ");" inside a cell, so the first match is not the end. The private one has ");" ahead of the
    // opening, and the broken one is wrapped properly but holds invalid JSON.
    const std::map<std::string, std::string> documents{
        {"good", R"~(query.setResponse({"table":{"rows":[{"c":[null,{"v":"f();"},{"v":3}]}]}});)~"},
        {"private", "<html>); setResponse("},
        {"broken", "setResponse({]);"}};
    const LoopbackServer server(
        [&](const std::string& path) -> LoopbackServer::Reply {
            // A document is chosen when its name occurs in the requested path; any other request
            // gets a 404.
            for (const auto& [id, body] : documents)
                if (path.find(id) != std::string::npos)
                    return {body};
            return {.status = 404};
        },
        {});
    BareGame game;
    game.Set("spreadsheetServer", server.Url());
    const auto loader = game.Start().GetWorld().SceneServices().Create<SpreadsheetLoader>();
    // Returns the sheet's name with two cells of its first row, or the error code. Both callbacks
    // write to a local variable, so the downloads must finish before it is returned.
    const auto load = [&](std::string_view id) {
        std::string result;
        const auto loaded = [&](const std::string& name, const Spreadsheet& sheet) {
            result = name + " " + sheet.table.rows.at(0).c.at(1).v + sheet.table.rows[0].c.at(2).v;
        };
        loader->Load(id, "Я &1", {loader.get(), loaded},
                     {loader.get(), [&](std::string_view code) { result = code; }});
        FinishDownloads(game);
        return result;
    };
    const LogCapture log;
    EXPECT_EQ(load("good"), "Я &1 f();3");
    // The codes tell the failures apart: 01 for a failed request, 02 for a reply without usable
    // wrapping, 03 for JSON that cannot be read.
    EXPECT_EQ(load("missing"), "01");
    // The sheet name must be percent-encoded, or its space and ampersand would break the query.
    EXPECT_TRUE(log.Has("sheet=%D0%AF%20%261"));
    EXPECT_EQ(load("private"), "02");
    EXPECT_EQ(load("broken"), "03");
    LocalizationConnectionSettings settings(game->Get<FileManager>());
    EXPECT_EQ(settings.ConnectionSettingsData().authorsSpreadsheet.spreadsheetSheetName, "Team-1");
}

TEST(AlternativeLocalizationTest, DetectsAKindredLanguageAndKeepsTheOneChosen) {
    BareGame game;
    game.Set("locale", "uk");
    game.WriteResource("Localization/Settings/LanguagesSettings.json",
                       R"({"DefaultLanguageCode": "en", "SupportedLanguages": ["en", "ru"]})");
    game.WriteResource("Localization/Text/ru.json", R"({"LanguageCode": "ru", "TextValues": {"Yes": "Да"}})");
    // Empties the preferences after the start, so that the controller created below finds no
    // stored language and has to detect one. Ukrainian is not supported, so it settles on Russian.
    game.Start().Get<Preferences>().DeleteAll();
    const auto create = [&] {
        return game->GetWorld().SceneServices().Create<AlternativeLocalizationController>(
            &game->Get<Application>(), &game->Get<FileManager>(), &game->Get<Preferences>());
    };
    const auto controller = create();
    EXPECT_EQ(controller->GetText("Yes"), "Да");
    std::string heard;
    controller->OnLocalizationChange.Subscribe(controller.get(),
                                               [&](const std::string& code) { heard += code; });
    controller->LocalizationChange("en");
    // An unsupported code raises no event, so only "en" is heard.
    controller->LocalizationChange("xx");
    EXPECT_EQ(heard, "en");
    // A new controller reads the stored choice instead of detecting the language again.
    EXPECT_EQ(create()->CurrentLanguageCode(), "en");
}

TEST(CensorTest, FindsOnlyAnObsceneStartHoweverItIsDisguised) {
    // Upper case, spaces between letters and Latin look-alikes must not hide a word. The second
    // list holds a match that is not at the start, and harmless words that a looser comparison
    // could catch.
    for (const char* text : {"жопа", "ЖОПА", "ж o п a", "полужопие", "CYKA"})
        EXPECT_TRUE(Censor::ContainsObsceneLanguage(text)) << text;
    for (const char* text : {"", "это жопа", "сукно", "мандарин", "художник", "бляха", "сразу", "себе",
                             "небо", "небольшой", "hello"})
        EXPECT_FALSE(Censor::ContainsObsceneLanguage(text)) << text;
}

} // namespace wisp
