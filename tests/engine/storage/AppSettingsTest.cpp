/*
 * Checks how settings are put together from the shipped file, the user's file in the data folder
 * and the command line, each overriding the one before. One temporary folder serves as both the
 * resources and the data folder. The shipped file gives each setting its type through its default,
 * and a setting that is unknown or has an unsuitable value is refused with a UsageError that
 * explains what was wrong.
 */
#include "engine/storage/AppSettings.h"

#include "engine/base/Resources.h"
#include "engine/storage/LaunchOptions.h"
#include "engine/storage/UsageError.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using CommandLine = std::vector<const char*>;

struct AppSettingsTest : testing::Test {
    AppSettingsTest() {
        folder.Write(AppSettings::ShippedFile, R"({
            "flag": {"default": false}, "count": {"default": 1}, "delay": {"default": 0.5},
            "name": {"default": "shipped"}, "net": {"default": "on", "choices": ["on", "off"]} })");
    }

    AppSettings Launch(CommandLine arguments) const {
        // Goes in front, so that a test's own options, even a second --data-dir, come after it.
        arguments.insert(arguments.begin(), {"--data-dir", folder.Path().c_str()});
        return {Resources({folder.Path()}), LaunchOptions::Parse(arguments, LaunchOptions::Program::Game)};
    }

    TempFolder folder;
};

TEST_F(AppSettingsTest, TheCommandLineBeatsTheDataFolderWhichBeatsTheShippedFile) {
    folder.Write(AppSettings::UserFile, R"({"count": 2, "delay": 3})");
    // The first equals sign separates key from value, so the name becomes "1=2".
    const AppSettings settings = Launch({"--set", "count=-4", "--set", "flag=true", "--set", "name=1=2"});
    EXPECT_EQ(settings.GetInt("count"), -4);
    EXPECT_EQ(settings.GetFloat("delay"), 3);
    EXPECT_TRUE(settings.GetBool("flag"));
    EXPECT_EQ(settings.GetString("name"), "1=2");
    EXPECT_EQ(settings.GetString("net"), "on");
    // Asking for the wrong type in code is a logic_error, unlike a user's mistake, which is a
    // UsageError.
    EXPECT_THROW(settings.GetInt("name"), std::logic_error);
}

TEST_F(AppSettingsTest, ABadOptionOrSettingIsExplained) {
    // The seed is refused because Launch() parses for Game; the last test has it accepted for
    // Drive. The long count is a whole number, but too large for a 32-bit int.
    const std::pair<CommandLine, const char*> cases[] = {
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--seed", "1"}, "unknown option \"--seed\""},
        {{"--size"}, "--size needs a value"},
        {{"--size", "800"}, "WIDTHxHEIGHT"},
        {{"--size", "800x0"}, "WIDTHxHEIGHT"},
        {{"--size", "800x600px"}, "WIDTHxHEIGHT"},
        {{"--data-dir", "/dev/null"}, "takes a folder"},
        {{"--set", "flag"}, "KEY=VALUE"},
        {{"--set", "colour=red"}, "no setting \"colour\""},
        {{"--set", "flag=yes"}, "flag must be true or false, not \"yes\""},
        {{"--set", "count=1.5"}, "a whole number"},
        {{"--set", "count=99999999999"}, "a whole number"},
        {{"--set", "net=maybe"}, "one of on, off"},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { Launch(test.first); }, ThrowsMessage<UsageError>(HasSubstr(test.second)));
    // Malformed JSON, a key the shipped file lacks, and a number where the default is a string.
    for (const char* text : {"{", R"({"colour": 1})", R"({"name": 1})"}) {
        folder.Write(AppSettings::UserFile, text);
        EXPECT_THAT([&] { Launch({}); }, ThrowsMessage<UsageError>(HasSubstr("settings.json: ")));
    }
}

TEST(LaunchOptions, ReadsSizeAndSeedAndDefaultsToTheUsersDataFolder) {
    setenv("XDG_DATA_HOME", "/somewhere", 1);
    // Has to run while the variable is set, since the data folder is derived from it.
    const auto options =
        LaunchOptions::Parse(CommandLine{"--size", "800x600", "--seed", "7"}, LaunchOptions::Program::Drive);
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(std::pair(options.width, options.height), std::pair(800, 600));
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.dataFolder, "/somewhere/wisp");
}

} // namespace
} // namespace wisp
