#pragma once

#include "engine/storage/LaunchOptions.h"

#include <memory>

namespace wisp {

class Container;
class IAudioDevice;
class IGraphicsDevice;
class IHttpClient;
class IVideoDecoder;
class World;

/// What a host gives the engine. Any device may be missing; those given must outlive the engine.
struct EngineSetup {
    LaunchOptions options;
    std::vector<std::filesystem::path> resourceFolders;
    uint64_t seed = 0;
    std::string deviceLocale = "en-US";
    IAudioDevice* audio = nullptr;
    IHttpClient* http = nullptr;
    IVideoDecoder* video = nullptr;
};

/// A world with every subsystem bound in its app container, for a host to step and draw.
class Engine {
public:
    /// Throws a UsageError for a bad setting.
    explicit Engine(const EngineSetup& setup);
    /// Quits: tells the app, ends the world, and returns when every file asked for is on the disk.
    ~Engine();

    /// One frame of 1/60 s. While paused, nothing.
    void Step();
    void Draw(IGraphicsDevice& device);
    /// Pausing returns when every file asked for is on the disk: the system may end a paused app unasked.
    void SetPaused(bool paused);

    World& GetWorld() const;
    Container& Services() const;

private:
    struct Subsystems;

    std::unique_ptr<Subsystems> _all;
};

} // namespace wisp
