/*
 * Starts the game under a driver and runs the script commands read from standard input against it,
 * writing to standard output.
 */
#include "app/Game.h"
#include "autoplay/GameCommands.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/device/Application.h"
#include "platform/desktop/Desktop.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace wisp;
    return RunProgram(argc, argv, LaunchOptions::Program::Drive, [](const LaunchOptions& options) {
        Driver driver({.options = options, .seed = options.seed.value_or(1)});
        // A player is spared what is missing, but a script is there to find it.
        const Owner run;
        // Subscribed before the game starts, so that content errors raised during the start are
        // thrown too.
        driver.Get<Application>().OnContentError.Subscribe(&run,
                                                           [](const ContentError& error) { throw error; });
        StartGame(driver.GetEngine());
        Script script(driver, std::cout);
        DefineGameCommands(script, driver);
        script.Run(std::cin);
    });
}
