#pragma once

#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/core/Node.h"
#include "engine/storage/Preferences.h"
#include "services/logo/LogoWindows.h"
#include "support/TempFolder.h"

namespace wisp {

/// The real game on a data folder of its own, which lasts from one run to the next:
///
///     TestGame game;
///     game.Start();
///     game->Tap("Play");
///     game.Start(); // quits and starts again
class TestGame {
public:
    /// Options, seed and devices of the next start.
    EngineSetup setup{.seed = 1};
    /// Binds replacements for the game's services at the next start.
    std::function<void(Container&)> rebind;
    /// Starts as if a grown-up had accepted the terms before, so that the logo leads to the main menu.
    bool skipTerms = true;

    TestGame() {
        setup.options.dataFolder = _folder / "data";
        setup.resourceFolders = {_folder / "resources"};
    }

    /// As `--set` does, from the next start on.
    void Set(std::string key, std::string value) { setup.options.settings.emplace_back(key, value); }
    /// Adds a resource, or hides the game's own of that path.
    void WriteResource(const std::string& path, std::string_view bytes) {
        _folder.Write("resources/" + path, bytes);
    }
    void WriteData(const std::string& path, std::string_view bytes) { _folder.Write("data/" + path, bytes); }
    std::filesystem::path Data(std::string_view path) const { return setup.options.dataFolder / path; }

    Driver& Start() {
        Quit();
        Engine& engine = _driver.emplace(setup).GetEngine();
        if (skipTerms)
            engine.Services().Resolve<Preferences>().SetInt(WindowsTermsOfUse::PrefsName, 0);
        StartGame(engine, rebind);
        return *_driver;
    }
    void Quit() { _driver.reset(); }

    /// Adds a tree of objects to the present scene.
    Object& Spawn(std::string_view tree, const Arguments& arguments = {}) {
        return _driver->GetWorld().SceneServices().Instantiate(Node::Parse(tree, "Spawned.json"), nullptr,
                                                               arguments);
    }

    Driver* operator->() { return &_driver.value(); }
    Driver& operator*() { return _driver.value(); }

private:
    TempFolder _folder;
    std::optional<Driver> _driver;
};

} // namespace wisp
