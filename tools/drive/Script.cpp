/*
 * Reads a script line by line and plays it on the driver. The first word of a line picks a command
 * from a map, and the command eats its arguments from the front of the remaining text; whatever it
 * leaves is an error. The constructor defines the built-in commands, and a later Define under the
 * same name replaces one. The commands hold references to the driver, the output and this script,
 * so all three must outlive them.
 */
#include "drive/Script.h"

#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/input/UIItem.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <istream>
#include <ostream>

namespace wisp {
namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // A text of blanks alone finds npos, and removing more than the size is undefined. The line
    // below then gets npos + 1, which is 0, and returns an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

// Cuts the first word off a trimmed text: "drag 10 20" returns "drag" and leaves "10 20". A lone
// word leaves nothing.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(Blanks));
    text = Trimmed(text.substr(word.size()));
    return word;
}

std::optional<float> ParseNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "12px" is refused. from_chars also accepts "inf" and
    // "nan", which isfinite turns away.
    return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number)
                                                                              : std::nullopt;
}

} // namespace

bool Script::Words::StartsWithNumber() const {
    // Works on a copy, so nothing is consumed. Something must follow the number: "tap 10 20" is a
    // point, while "tap 7" taps the object named 7.
    std::string_view text = _text;
    return ParseNumber(TakeWord(text)) && !text.empty();
}

float Script::Words::Number() {
    const auto number = ParseNumber(TakeWord(_text));
    if (!number)
        throw std::runtime_error("a number is missing");
    return *number;
}

Vec2 Script::Words::Point() {
    const float x = Number();
    return {x, Number()};
}

std::string Script::Words::Rest() {
    if (_text.empty())
        throw std::runtime_error("something is missing after the command");
    // Empties the text as well, so that ExpectEnd passes afterwards.
    return std::string(std::exchange(_text, {}));
}

void Script::Words::ExpectEnd() const {
    if (!_text.empty())
        throw std::runtime_error(fmt::format("\"{}\" is left over", _text));
}

Script::Script(Driver& driver, std::ostream& output) : _driver(driver), _output(output) {
    Define("wait", [&](Words& words) { driver.Wait(words.Number()); });
    Define("tap", [&](Words& words) {
        words.StartsWithNumber() ? driver.Tap(words.Point()) : driver.Tap(words.Rest());
    });
    Define("down", [&](Words& words) { driver.Down(words.Point()); });
    Define("move", [&](Words& words) { driver.Move(words.Point()); });
    Define("up", [&](Words&) { driver.Up(); });
    Define("drag", [&](Words& words) {
        const Vec2 from = words.Point(), to = words.Point();
        driver.Drag(from, to, words.Number());
    });
    Define("back", [&](Words&) { driver.Back(); });
    Define("pause", [&](Words&) { driver.SetPaused(true); });
    Define("resume", [&](Words&) { driver.SetPaused(false); });
    Define("type", [&](Words& words) { driver.Type(words.Rest()); });
    Define("shot", [&](Words& words) { driver.Shot(words.Rest()); });
    Define("state", [&](Words&) {
        // Stays on one line, and flushes so that a program reading a pipe gets it at once. Invalid
        // UTF-8 in a label is replaced, where the default would throw.
        output << State().dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    });
    Define("monkey", [&](Words& words) { PlayLikeAToddler(driver, words.Number()); });
}

void Script::Run(std::istream& lines) {
    std::string line;
    // Quitting is tested first, so no further line is taken from the stream after it. Blank and
    // comment lines count towards the number.
    for (int number = 1; !_driver.Get<Application>().IsQuitting() && std::getline(lines, line); ++number) {
        try {
            RunLine(Trimmed(line));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}

void Script::RunLine(std::string_view line) {
    if (line.empty() || line.starts_with('#'))
        return;
    // TakeWord also shortens line, which from here on holds only the arguments.
    const auto command = _commands.find(TakeWord(line));
    if (command == _commands.end())
        throw std::runtime_error("there is no such command");
    Words words(line);
    command->second(words);
    // The command has already run by now: "wait 1 2" waits one second and then throws.
    words.ExpectEnd();
}

Json Script::State() const {
    Json touchables = Json::array();
    for (const auto& [item, area, point] : _driver.Touchables())
        touchables.push_back({{"name", item->Name()},
                              {"x", std::lround(area.Center().x)},
                              {"y", std::lround(area.Center().y)},
                              {"w", std::lround(area.Width())},
                              {"h", std::lround(area.Height())}});
    return {{"scene", _driver.GetWorld().SceneName()},
            {"popups", _popups ? _popups() : std::vector<std::string>()},
            {"inputEnabled", _driver.Get<Input>().IsEnabled()},
            {"labels", _driver.Labels()},
            {"touchables", touchables}};
}

} // namespace wisp
