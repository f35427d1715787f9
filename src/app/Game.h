#pragma once

#include <functional>

namespace wisp {

class Container;
class Engine;

/// Installs and starts the app's services and opens the first scene. `rebind` runs after the installation,
/// so that what it binds is found instead of the usual.
void StartGame(Engine& engine, const std::function<void(Container&)>& rebind = {});

} // namespace wisp
