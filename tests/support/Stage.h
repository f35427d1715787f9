#pragma once

#include "drive/Driver.h"
#include "engine/core/Node.h"
#include "support/TempFolder.h"

namespace wisp {

/// The engine alone, with none of the game's services. Its window is 1024x768, so a unit is 50 pixels and
/// the origin is at (512, 384).
class Stage : private TempFolder, public Driver {
public:
    Stage()
        : Driver({.options = {.dataFolder = Path() / "data", .width = 1024, .height = 768},
                  .resourceFolders = {Path()}}) {}

    /// Adds a resource, or hides the game's own of that path.
    using TempFolder::Write;

    /// Replaces the scene by one of this tree.
    Object& Load(std::string_view tree) {
        const std::string name = "Stage" + std::to_string(++_scenes);
        Write("Scenes/" + name + ".json", tree);
        GetWorld().LoadScene(name);
        GetWorld().Settle();
        return GetWorld().SceneServices().Root();
    }

    Object& Spawn(std::string_view tree, const Arguments& arguments = {}) {
        return GetWorld().SceneServices().Instantiate(Node::Parse(tree, "Spawned.json"), nullptr, arguments);
    }

private:
    int _scenes = 0;
};

} // namespace wisp
