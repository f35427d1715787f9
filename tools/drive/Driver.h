#pragma once

#include "engine/Engine.h"
#include "engine/base/Math.h"
#include "engine/core/Container.h"
#include "engine/core/World.h"

#include <functional>

namespace wisp {

struct Image;
class UIItem;

/// Runs an app on a virtual clock with no display, and plays it with fingers. Positions are window pixels
/// from the top left. What cannot be done throws a std::runtime_error.
class Driver {
public:
    /// Something that a finger can press right now.
    struct Touchable {
        UIItem* item;
        /// The part of its collider that is in the window and not clipped away.
        Rect area;
        /// Its centre, or where it can be pressed if something covers that.
        Vec2 point;
    };

    /// Every run starts at the same moment: noon on 1 June 2026.
    static constexpr double StartOfTime = 1780315200;

    /// Adds the real network and video decoder to the setup, and the program's resources after its own.
    explicit Driver(EngineSetup setup);
    ~Driver();

    Engine& GetEngine() const;
    World& GetWorld() const { return GetEngine().GetWorld(); }
    /// A service of the scene, the app or the engine.
    template <class T>
    T& Get() const {
        return GetWorld().SceneServices().Resolve<T>();
    }

    /// One frame, between waits for every file asked to be written. It takes real time only while a
    /// request is in flight.
    void Step();
    /// What the steps have waited for the disk since the start. A real frame never waits for it, so a
    /// measurement leaves it out.
    double MillisecondsWaitedForDisk() const;
    /// From now on, this is what steps the engine: a measurement can time it and draw what follows.
    void StepWith(std::function<void(Engine&)> step);
    void Wait(float seconds);
    /// False when the time runs out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

    // Each of these takes the frames that it needs to be noticed.
    void Down(Vec2 pixel, int finger = 0);
    void Move(Vec2 pixel, int finger = 0);
    void Up(int finger = 0);
    /// Moves a finger that is down, at an even pace.
    void Slide(Vec2 to, float seconds, int finger = 0);
    void Tap(Vec2 pixel);
    /// The touchable whose object has this name, or whose path ends with it. Two such are refused.
    void Tap(std::string_view name);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Back();
    void Type(std::string_view text);
    /// While paused, waiting moves only the wall clock.
    void SetPaused(bool paused);

    /// The active objects' components of a class, the scene's first.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        for (const Object* root : GetWorld().Roots())
            for (T* found : root->GetAllInChildren<T>(search))
                all.push_back(found);
        return all;
    }
    template <class T>
    T* Find(Search search = Search::ActiveOnly) const {
        const auto all = FindAll<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    std::vector<Touchable> Touchables() const;
    std::optional<Touchable> FindTouchable(const Object& object) const;
    /// The first of FindTouchables.
    std::optional<Touchable> FindTouchable(std::string_view name) const;
    /// Those whose object has this name, or whose path ends with it.
    std::vector<Touchable> FindTouchables(std::string_view name) const;
    /// The texts that show in the window.
    std::vector<std::string> Labels() const;
    /// Where an object's camera shows a point of the world, by default the object's own position.
    Vec2 PixelOf(const Object& object, std::optional<Vec2> point = {}) const;

    /// Draws the frame of now as the game would, where only what changed since the last is drawn again; or
    /// all of it.
    Image Render(bool whole = false);
    void Shot(const std::filesystem::path& file);

private:
    struct Parts;

    std::optional<Touchable> AsTouchable(UIItem& item) const;
    void WaitForDisk();

    std::unique_ptr<Parts> _parts;
};

} // namespace wisp
