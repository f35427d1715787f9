#pragma once

#include "engine/base/Json.h"
#include "engine/base/Math.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

namespace wisp {

class Driver;

/// The commands of wisp-drive, one a line; "#" starts a comment line. A command that is unknown, malformed
/// or fails throws a std::runtime_error that names the line.
class Script {
public:
    /// What follows a command's name.
    class Words {
    public:
        explicit Words(std::string_view text) : _text(text) {}

        bool StartsWithNumber() const;
        float Number();
        Vec2 Point();
        /// All that is left, which must be something.
        std::string Rest();
        void ExpectEnd() const;

    private:
        std::string_view _text;
    };

    using Command = std::function<void(Words&)>;

    Script(Driver& driver, std::ostream& output);

    /// Adds a command that knows the game.
    void Define(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }
    /// Tells `state` which popups are open.
    void SetPopupSource(std::function<std::vector<std::string>()> source) { _popups = std::move(source); }

    std::ostream& Output() const { return _output; }

    /// Ends early when the app quits.
    void Run(std::istream& lines);

private:
    void RunLine(std::string_view line);
    Json State() const;

    Driver& _driver;
    std::ostream& _output;
    std::map<std::string, Command, std::less<>> _commands;
    std::function<std::vector<std::string>()> _popups;
};

} // namespace wisp
