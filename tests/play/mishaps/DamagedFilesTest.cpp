/*
 * Starts the game on stored data that is wrong and checks that it can still be played.
 * DamagedFiles first plays against a local data server to get genuine files, then quits, passes
 * each file through one Damage and starts again after the server is gone. SenselessCycles writes
 * its own progress file instead, readable but contradictory, and visits each playable street with
 * it.
 */
#include "autoplay/GamePlayer.h"
#include "autoplay/StreetPlayer.h"
#include "city/progress/PlayableLocations.h"
#include "framework/util/Encoding.h"
#include "support/DataServer.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace wisp {
namespace {

// `name` becomes part of the test's name, so it must be unique and made of letters and digits.
struct Damage {
    const char* name;
    std::function<std::string(std::string)> apply;
};

/// Keeps a stored file's keys and types, and gives every number and text one value.
auto Senseless(int number, std::string text) {
    return [=](const std::string& bytes) {
        // A stored file may be encrypted or plain. Whichever it was, the result is written back
        // the same way, so that the damage reaches the values and is not caught at decoding.
        const auto decoded = DecryptFromBase64ToString(bytes);
        auto json = nlohmann::json::parse(decoded.value_or(bytes), nullptr, false);
        if (json.is_discarded())
            return bytes;
        // A std::function, because the lambda has to pass itself on to the nested values. Booleans
        // and nulls stay as they are. Floats are tested first, since is_number() is true for them
        // too; they become about 2.1e29 for the highest int, far beyond any integer type but still
        // finite.
        const std::function<void(nlohmann::json&)> spoil = [&](nlohmann::json& value) {
            if (value.is_structured())
                std::for_each(value.begin(), value.end(), spoil);
            else if (value.is_number_float())
                value = number * 1e20;
            else if (value.is_number())
                value = number;
            else if (value.is_string() && !text.empty())
                value = text;
        };
        spoil(json);
        return decoded ? EncryptToBase64(json.dump()) : json.dump();
    };
}

// Overwrites the bytes at 5, 42, 79 and so on with values that depend only on the position (155 at
// 5, 22 at 42), so the damage is the same in each run. Files of five bytes or fewer come back
// unchanged.
std::string Garbled(std::string bytes) {
    for (size_t position = 5; position < bytes.size(); position += 37)
        bytes[position] = static_cast<char>(position * 31);
    return bytes;
}

// Truncated keeps about half, rounded down to a multiple of four: 100 bytes leave 100 / 8 * 4 =
// 48. Base64 works in groups of four characters, so such a cut can still decode and only fail
// further on.
const Damage Damages[] = {
    {"Emptied", [](const std::string&) { return ""; }},
    {"Truncated", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 8 * 4); }},
    {"Garbled", Garbled},
    {"OfAnotherShape", [](const std::string&) { return EncryptToBase64("[null, {}]"); }},
    {"HighestNumbers", Senseless(std::numeric_limits<int>::max(), "")},
    {"LowestNumbers", Senseless(std::numeric_limits<int>::min(), "")},
    {"SenselessTexts", Senseless(-7, "77")},
};

class DamagedFiles : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFiles, NeverStopTheStartOrThePlay) {
    const LogCapture complaints;
    TestGame game;
    {
        // Lives only for this block, and the game quits before it ends.
        DataServer server;
        game.Set("dataServer", server.Url());
        game.Start();
        FinishDownloads(game);
        GamePlayer(*game).Play(2);
        game.Quit();
    }
    // The paths are collected first, because replacing files during the walk would change the
    // folders being walked.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Data("")))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    for (const auto& file : files)
        ASSERT_TRUE(ReplaceFile(file, GetParam().apply(ReadFile(file).value())));

    game.Set("dataServer", "");
    GamePlayer(game.Start()).Play(3);
}

INSTANTIATE_TEST_SUITE_P(All, DamagedFiles, testing::ValuesIn(Damages),
                         [](const auto& damage) { return damage.param.name; });

// The slots are a list and not a map, because the same event may have to stand in two of them, as
// in "Twice".
struct Nonsense {
    const char* name;
    const char* superEventState;
    /// Events and their states. "#1" is the street's first event, "*" its super event.
    std::vector<std::pair<std::string, std::string>> slots;
};

const Nonsense Cycles[] = {
    {"AllWon", "completed", {{"#1", "completed"}}},
    {"NoState", "completed", {{"#1", "none"}, {"#2", "9"}}},
    {"Strangers", "completed", {{"none", "active"}, {"999", "active"}, {"Loc2SuperFire", "active"}}},
    {"Twice", "completed", {{"#1", "completed"}, {"#1", "active"}}},
    {"SuperEventAgain", "completed", {{"*", "active"}}},
    {"SuperEventAmongOthers", "completedPhase1", {{"#1", "active"}, {"*", "active"}}},
    {"SuperEventWithoutSlot", "generated", {}},
    {"UnknownStage", "42", {{"#1", "active"}}},
};

class SenselessCycles : public testing::TestWithParam<Nonsense> {};

TEST_P(SenselessCycles, LeaveEveryStreetPlayable) {
    // Event ids run street after street, twenty to each. For the third street firstId is 40, so
    // "#1" becomes 41 and "*" becomes 59.
    constexpr int IdsPerStreet = 20;
    nlohmann::json locations;
    for (int firstId = 0; const LocationId location : PlayableLocations) {
        auto slots = nlohmann::json::array();
        // Copied, because the placeholder is replaced by another id for each street. Texts such as
        // "999" go into the file as they are.
        for (auto [event, state] : GetParam().slots) {
            if (event == "*")
                event = std::to_string(firstId + IdsPerStreet - 1);
            else if (event.starts_with('#'))
                event = std::to_string(firstId + std::stoi(event.substr(1)));
            slots.push_back({{"EventId", event}, {"EventState", state}});
        }
        locations.push_back({{"LocationId", NameOf(location)},
                             {"SuperEventState", GetParam().superEventState},
                             {"CurrentState", {{"ActiveEvents", slots}}}});
        firstId += IdsPerStreet;
    }
    TestGame game;
    game.WriteData("AppCache/UserData.dat", EncryptToBase64(nlohmann::json{{"Locations", locations}}.dump()));

    for (const LocationId location : PlayableLocations) {
        VisitStreet(game.Start(), location);
        GamePlayer(*game).Play(2, [&](EventId event) {
            // Whatever the file said, the events offered must belong to the street visited: 45 /
            // 20 = 2 is the third one.
            EXPECT_EQ(location, PlayableLocations.at(static_cast<size_t>(event) / IdsPerStreet));
        });
    }
    // The file can be read, so its odd contents must not get it put aside as a damaged one.
    EXPECT_FALSE(std::filesystem::exists(game.Data("AppCache/UserData.dat.damaged")));
}

INSTANTIATE_TEST_SUITE_P(All, SenselessCycles, testing::ValuesIn(Cycles),
                         [](const auto& cycle) { return cycle.param.name; });

} // namespace
} // namespace wisp
