#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Random.h"
#include "engine/time/Clock.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace wisp {

class Component;
class Container;
class Node;
class Object;
class Resources;
class Scheduler;
class Tweener;

/// One run of the app: its time, its containers with their objects, and the frame that moves them on.
/// The world, its Clock, its Random and the Resources are bound in the app's container.
class World {
public:
    /// After the clock has moved on and before anything else: the place for posted actions and input.
    Event<> OnFrameBegin;
    /// The old scene is gone, and the objects of the new one, named here, are active.
    Event<const std::string&> OnSceneLoaded;

    World(Resources& resources, uint64_t seed);
    ~World();

    void Step();
    /// Ends the scene and then the app's services, with all their last hooks.
    void Shutdown();

    /// Replaces the scene by "Scenes/<name>.json" at the end of the frame.
    void LoadScene(std::string name) { _pendingScene = std::move(name); }
    /// Between frames: destroys what is to be destroyed and loads the scene that was asked for.
    void Settle();
    const std::string& SceneName() const { return _sceneName; }

    Container& AppServices() const { return *_app; }
    /// The scene's container, or the app's while there is no scene.
    Container& SceneServices() const { return _scene ? *_scene : *_app; }
    /// The root of the scene's objects, if there is a scene, then the root of those that outlive it.
    std::vector<Object*> Roots() const;

    Clock& Time() { return _clock; }
    Random& Rng() { return _random; }
    Scheduler& Routines() const { return *_routines; }
    Tweener& Tweens() const { return *_tweens; }

    /// Class-wide state: the one T of this run, made on first use.
    template <class T>
    T& Shared() {
        std::shared_ptr<void>& state = _shared[typeid(T)];
        if (!state)
            state = std::make_shared<T>();
        return *static_cast<T*>(state.get());
    }

    /// Goes up whenever a component is activated or deactivated, or an object changes its parent or layer:
    /// what is gathered from the trees holds while it stays the same.
    uint64_t TreeChanges() const { return _treeChanges; }

    bool HasTemplate(std::string_view path) const;
    /// The resource "<path>.json", read once and kept until two scenes in a row have loaded without asking
    /// for it: a repair's templates go soon after it, a street's stay while its repairs come and go. What is
    /// built from one may hold its nodes. Throws a ContentError.
    Node Template(std::string_view path);

private:
    friend class Component;
    friend class Object;

    void Enlist(Component& component);
    void NoteTreeChange() { ++_treeChanges; }
    void DestroyLater(Object& object);
    void DestroyLater(Component& component);

    void RunFirstFrames();
    void RunUpdates(void (Component::*update)());
    void DestroyDoomed();
    void DestroyNow(Object& object);
    void LoadPendingScene();
    void ForgetUnaskedTemplates();
    void Close(Container& container);

    Resources& _resources;
    Clock _clock;
    Random _random;
    std::unique_ptr<Scheduler> _routines;
    std::unique_ptr<Tweener> _tweens;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _shared;
    struct KnownTemplate {
        std::unique_ptr<Node> tree;
        /// How many scenes have loaded since it was last asked for.
        int unasked = 0;
    };
    std::unordered_map<std::string, KnownTemplate> _templates;

    std::vector<Handle<Component>> _starting;
    std::vector<Handle<Component>> _updating;
    std::vector<Handle<Object>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;

    std::unique_ptr<Container> _app;
    std::unique_ptr<Container> _scene;
    std::string _sceneName;
    std::optional<std::string> _pendingScene;
    uint64_t _treeChanges = 0;
};

} // namespace wisp
