#pragma once

namespace wisp {

class Driver;
class Script;

/// Teaches a script the commands that need to know the game.
void DefineGameCommands(Script& script, Driver& driver);

} // namespace wisp
