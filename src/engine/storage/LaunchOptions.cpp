/*
 * Turns command-line arguments into LaunchOptions. Parse walks the arguments once and hands each
 * value to a small parser that either returns a checked result or throws a UsageError quoting the
 * text. Setting keys and values are only split here, not checked. The data folder falls back to
 * the environment after the walk.
 */
#include "engine/storage/LaunchOptions.h"

#include "engine/storage/UsageError.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>

namespace wisp {
namespace {

namespace fs = std::filesystem;

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

// The whole text must be the number: from_chars skips no spaces and takes no plus sign, and "12a"
// stops early and gives nothing. Overflow gives nothing too.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::pair<int, int> ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    // Zero stands for a side that is missing or unreadable; it lies below the smallest side, so
    // the range check refuses it as well. "1280x720" gives 1280 and 720, while "1280x720x2" fails
    // because "720x2" is no number.
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < SmallestSide || std::max(width, height) > LargestSide)
        throw UsageError(fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not \"{}\"",
                                     SmallestSide, LargestSide, text));
    return {width, height};
}

std::pair<std::string, std::string> ParseSetting(std::string_view text) {
    // Splits at the first equals sign, so "a=b=c" sets a to "b=c". An empty value is allowed.
    const size_t equals = text.find('=');
    if (equals == text.npos)
        throw UsageError(fmt::format("--set takes KEY=VALUE, not \"{}\"", text));
    return {std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseNumber<uint64_t>(text))
        return *seed;
    throw UsageError(fmt::format("--seed takes a whole number from 0 up, not \"{}\"", text));
}

fs::path ParseFolder(std::string_view text) {
    std::error_code ignored;
    // A folder that does not exist passes; only an empty text or something that is there but is no
    // folder is refused.
    if (text.empty() || (fs::exists(text, ignored) && !fs::is_directory(text, ignored)))
        throw UsageError(fmt::format("--data-dir takes a folder, not \"{}\"", text));
    // Made absolute so that a later change of the working directory does not move it.
    return fs::absolute(text);
}

fs::path DefaultDataFolder() {
    // The XDG rules say that a relative path counts as not set.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "wisp";
    // An empty HOME counts as not set, since it would give a path relative to the working
    // directory.
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/wisp";
    throw UsageError("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

} // namespace

LaunchOptions LaunchOptions::Parse(std::span<const char* const> arguments, Program program) {
    LaunchOptions options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        // Moves the loop's own iterator on, so the value is not read as an option next. Whatever
        // follows is taken, even if it starts with dashes.
        const auto takeValue = [&]() -> std::string_view {
            if (next == arguments.end())
                throw UsageError(fmt::format("{} needs a value", option));
            return *next++;
        };
        // A repeated --size or --data-dir replaces the earlier one, while each --set is added to
        // the list. For the game, --seed falls through to the unknown options.
        if (option == "--data-dir")
            options.dataFolder = ParseFolder(takeValue());
        else if (option == "--size")
            std::tie(options.width, options.height) = ParseSize(takeValue());
        else if (option == "--set")
            options.settings.push_back(ParseSetting(takeValue()));
        else if (option == "--seed" && program == Program::Drive)
            options.seed = ParseSeed(takeValue());
        else if (option == "--help" || option == "-h")
            options.help = true;
        else
            throw UsageError(fmt::format("unknown option \"{}\"; {}", option, Usage(program)));
    }
    // ParseFolder refuses an empty text, so an empty path means that no folder was given. Help
    // skips the fallback, so usage can be shown where neither variable is set; the folder then
    // stays empty.
    if (options.dataFolder.empty() && !options.help)
        options.dataFolder = DefaultDataFolder();
    return options;
}

std::string LaunchOptions::Usage(Program program) {
    constexpr std::string_view Common = "[--data-dir DIR] [--size WxH] [--set KEY=VALUE]...";
    return program == Program::Game ? fmt::format("usage: wisp {}", Common)
                                    : fmt::format("usage: wisp-drive {} [--seed N] < SCRIPT", Common);
}

} // namespace wisp
