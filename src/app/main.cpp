/*
 * Runs the desktop game: the parsed launch options open a window, whose engine then starts the
 * game.
 */
#include "app/Game.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/WindowHost.h"

int main(int argc, char** argv) {
    using namespace wisp;
    return RunProgram(argc, argv, LaunchOptions::Program::Game, [](const LaunchOptions& options) {
        RunInWindow(options, [](Engine& engine) { StartGame(engine); });
    });
}
