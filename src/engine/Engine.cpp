/*
 * Builds the subsystems as one block, binds them in the world's app container and runs them in a
 * fixed order. A frame passes through the world, where posted calls, http and input are served as
 * it begins, and then through the mixer, the preferences and the file writer. Pausing stops the
 * frames but not the drawing. Construction and teardown both rest on the order in which the
 * members are declared.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/Heap.h"
#include "engine/base/Resources.h"
#include "engine/core/Container.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/graphics/Cameras.h"
#include "engine/graphics/IGraphicsDevice.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/network/Http.h"
#include "engine/pictures/PictureLibrary.h"
#include "engine/storage/AppSettings.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Preferences.h"
#include "engine/text/FontLibrary.h"
#include "engine/time/Dispatcher.h"
#include "engine/video/IVideoDecoder.h"

namespace wisp {

/// The world comes after all that its objects use, so that it ends before them.
struct Engine::Subsystems : Owner {
    // Members are built in the order of their declarations below, not of this list, so each must
    // be declared after those it takes: settings after resources, preferences after the writer.
    explicit Subsystems(const EngineSetup& setup)
        : resources(setup.resourceFolders), settings(resources, setup.options),
          application(settings, setup.options.dataFolder, setup.deviceLocale),
          preferences(setup.options.dataFolder / "preferences.json", writer), mixer(setup.audio),
          http(setup.http), world(resources, setup.seed) {}

    template <class... T>
    void Bind(T&... subsystems) {
        (world.AppServices().BindInstance(subsystems), ...);
    }

    Resources resources;
    AppSettings settings;
    Application application;
    /// Outlives all that write through it, and waits for their last files.
    FileWriter writer;
    Preferences preferences;
    AudioMixer mixer;
    Http http;
    Dispatcher dispatcher;
    Screen screen;
    Cameras cameras;
    Physics physics;
    Input input{cameras, physics};
    PictureLibrary pictures{resources};
    FontLibrary fonts;
    World world;
    RenderSystem renderer{world, cameras};
};

Engine::Engine(const EngineSetup& setup) : _all(std::make_unique<Subsystems>(setup)) {
    Subsystems& all = *_all;
    all.screen.Resize(setup.options.width, setup.options.height);
    all.Bind(all.settings, all.application, all.writer, all.preferences, all.mixer, all.http, all.dispatcher,
             all.screen, all.cameras, all.physics, all.input, all.pictures, all.fonts, all.renderer);
    // The call above bound the library under its own type; naming the interfaces here makes the
    // same object answer for them too.
    all.Bind<IPictureBuilder, ISpriteLibrary>(all.pictures, all.pictures);
    if (setup.video)
        all.Bind(*setup.video);

    all.world.OnFrameBegin.Subscribe(&all, [&all] {
        all.dispatcher.RunPosted();
        all.http.Tick();
        all.input.Update();
    });
    // The old scene leaves holes in the heap, which would stay resident.
    all.world.OnSceneLoaded.Subscribe(&all, [&all](const std::string&) {
        all.pictures.ForgetUnasked();
        TrimHeap();
    });
}

// Both calls run while all subsystems still exist. Then the members go, last declared first, so
// the preferences end before the writer they use.
Engine::~Engine() {
    _all->application.OnQuit();
    _all->world.Shutdown();
}

void Engine::Step() {
    if (_all->application.IsPaused())
        return;
    try {
        _all->world.Step();
    } catch (const std::exception& error) {
        // The app hears of the error, and the host still gets it; the ticks below are skipped for
        // that frame.
        _all->application.OnUncaughtException(error.what());
        throw;
    }
    _all->mixer.Tick(Clock::Step);
    _all->preferences.Tick(Clock::Step);
    _all->writer.Deliver();
}

void Engine::Draw(IGraphicsDevice& device) {
    device.Draw(_all->renderer.BuildFrame(), _all->screen.Width(), _all->screen.Height());
}

void Engine::SetPaused(bool paused) {
    // The exchange stores the new state and gives the old one, so repeating a call does nothing.
    if (std::exchange(_all->application._paused, paused) == paused)
        return;
    _all->mixer.SetPaused(paused);
    // No finger is still where it was by the time the app is back.
    _all->input.PostCancelAll();
    // Comes before the flush, so that preferences the app sets in answer are still written.
    _all->application.OnPause(paused);
    if (paused)
        _all->preferences.Flush();
}

World& Engine::GetWorld() const {
    return _all->world;
}

Container& Engine::Services() const {
    return _all->world.AppServices();
}

} // namespace wisp
