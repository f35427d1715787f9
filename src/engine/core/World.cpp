/*
 * Runs the frame and owns the containers of the app and of the current scene. Step drives ticks,
 * first frames, updates, routines and tweens in a fixed order, and leaves destruction and scene
 * changes to Settle at its end. Components and doomed objects wait in lists of handles, which are
 * tested before use because their targets may be gone by then. The scene always goes before the
 * app, on whose container it is built.
 */
#include "engine/core/World.h"

#include "engine/base/Resources.h"
#include "engine/core/Container.h"
#include "engine/core/TemplateBuilder.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweener.h"

namespace wisp {
namespace {

std::string TemplateFile(std::string_view path) {
    return std::string(path) + ".json";
}

/// The topmost objects under `object` that were made by this container.
void CollectMadeBy(const Container& container, const Object& object, std::vector<Handle<Object>>& found) {
    // The search stops at a match, since what lies below it is held and destroyed along with it.
    for (const auto& child : object.Children()) {
        if (&child->Services() == &container)
            found.emplace_back(child.get());
        else
            CollectMadeBy(container, *child, found);
    }
}

} // namespace

World::World(Resources& resources, uint64_t seed)
    : _resources(resources), _random(seed), _routines(std::make_unique<Scheduler>(_clock)),
      _tweens(std::make_unique<Tweener>()), _app(std::make_unique<Container>(*this, nullptr, "App")) {
    _app->Root().SetHeld(false);
    _app->BindInstance(*this);
    _app->BindInstance(_clock);
    _app->BindInstance(_random);
    _app->BindInstance(_resources);
}

World::~World() {
    Shutdown();
}

// Closing the scene still searches the tree under the app's root, so the app must outlive it. Both
// pointers end up null, so the destructor may call this again after an explicit shutdown.
void World::Shutdown() {
    if (_scene)
        Close(*_scene);
    _scene.reset();
    if (_app)
        Close(*_app);
    _app.reset();
}

void World::Step() {
    _clock.Advance();
    OnFrameBegin();
    _app->Tick();
    if (_scene)
        _scene->Tick();
    RunFirstFrames();
    RunUpdates(&Component::FrameUpdate);
    _routines->Update(false);
    _tweens->Update(_clock);
    // Again, so that what was made during this frame is not drawn before it has set itself up.
    RunFirstFrames();
    RunUpdates(&Component::AfterFrameUpdate);
    _routines->Update(true);
    Settle();
}

void World::Settle() {
    DestroyDoomed();
    if (_pendingScene)
        LoadPendingScene();
    // Clearing _listed lets Enlist add the component again once it is switched back on. One that
    // is switched off and on within a frame keeps its place and is not listed twice.
    std::erase_if(_updating, [](const Handle<Component>& handle) {
        Component* component = handle;
        if (component && !component->IsActiveAndEnabled())
            component->_listed = false;
        return !component || !component->_listed;
    });
}

std::vector<Object*> World::Roots() const {
    if (_scene)
        return {&_scene->Root(), &_app->Root()};
    return {&_app->Root()};
}

bool World::HasTemplate(std::string_view path) const {
    return _templates.contains(std::string(path)) || _resources.Exists(TemplateFile(path));
}

Node World::Template(std::string_view path) {
    auto known = _templates.find(std::string(path));
    if (known == _templates.end()) {
        const std::string file = TemplateFile(path);
        auto tree = std::make_unique<Node>(Node::Parse(_resources.Read(file), file));
        known = _templates.emplace(path, KnownTemplate{std::move(tree)}).first;
    }
    known->second.unasked = 0;
    return *known->second.tree;
}

void World::ForgetUnaskedTemplates() {
    constexpr int ScenesKeptUnasked = 2;
    // A template asked for while scene A loads counts 1 after A, 2 after B and 3 after C, when it
    // is dropped. Being asked for again sets it back to 0.
    for (auto known = _templates.begin(); known != _templates.end();)
        known = ++known->second.unasked <= ScenesKeptUnasked ? std::next(known) : _templates.erase(known);
}

void World::Enlist(Component& component) {
    if (!component._updates)
        return;
    // A component switched on repeatedly before its first frame may be queued more than once;
    // RunFirstFrames sets _started on the first call and skips the rest.
    if (!component._started)
        _starting.emplace_back(&component);
    if (!std::exchange(component._listed, true))
        _updating.emplace_back(&component);
}

void World::RunFirstFrames() {
    // A first frame may bring in more components, so the list is taken whole and the loop repeats
    // until no new ones come. One that is inactive now is dropped unstarted, and Enlist queues it
    // again later.
    while (!_starting.empty())
        for (Component* component : std::exchange(_starting, {}))
            if (component && component->IsActiveAndEnabled() && !std::exchange(component->_started, true))
                component->OnFirstFrame();
}

void World::RunUpdates(void (Component::*update)()) {
    // The components lie all over the heap: asking for the next ones ahead lets their reads overlap.
    constexpr size_t Ahead = 4;
    // The count is fixed beforehand and the list is read by index, because an update may append to
    // it and move its storage. A component added during FrameUpdate misses that pass, but can have
    // its first frame and AfterFrameUpdate in the same frame.
    for (size_t i = 0, count = _updating.size(); i < count; ++i) {
        if (i + Ahead < count)
            _updating[i + Ahead].Prefetch();
        if (Component* component = _updating[i];
            component && component->_started && component->IsActiveAndEnabled())
            (component->*update)();
    }
}

void World::DestroyLater(Object& object) {
    _doomedObjects.emplace_back(&object);
}

void World::DestroyLater(Component& component) {
    _doomedComponents.emplace_back(&component);
}

void World::DestroyDoomed() {
    // Last hooks may doom more, hence the loop until both lists are empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (Component* component : std::exchange(_doomedComponents, {}))
            if (component && component != &component->GetTransform()) {
                // Holding the removed component until the end of the block keeps it alive while
                // the routines are swept.
                const auto removed = component->GetObject().Remove(*component);
                _routines->Sweep();
            }
        for (Object* object : std::exchange(_doomedObjects, {}))
            if (object)
                DestroyNow(*object);
    }
}

void World::DestroyNow(Object& object) {
    object.Retire();
    // The local variables of a routine go while what they refer to is still there.
    _routines->Sweep();
    // Dropping the pointer that Detach returns destroys the object. A root has no parent and is
    // only retired here; it goes with its container.
    if (object.Parent())
        object.Detach();
}

void World::LoadPendingScene() {
    // Emptied first, so that a scene asked for during the load is kept for the next Settle.
    const std::string name = *std::exchange(_pendingScene, std::nullopt);
    // Read before the old scene is closed: if the file is missing or malformed, the error leaves
    // that scene standing.
    const Node tree = Template("Scenes/" + name);
    if (_scene)
        Close(*_scene);
    _scene.reset();

    _sceneName = name;
    _scene = std::make_unique<Container>(*this, _app.get(), name);
    Object& root = _scene->Root();
    // Held until the end, so that nothing becomes active before its services are bound and
    // injected. Installers are therefore sought among inactive objects too, and must run before
    // InjectTree.
    root.SetHeld(true);
    TemplateBuilder::Build(root, tree);
    for (SceneInstaller* installer : root.GetAllInChildren<SceneInstaller>(Search::IncludeInactive))
        installer->InstallBindings(*_scene);
    _scene->InjectTree(root, {});
    _scene->Start();
    root.SetHeld(false);
    ForgetUnaskedTemplates();
    OnSceneLoaded(name);
}

void World::Close(Container& container) {
    // What a scene has put under the app's objects, a popup say, holds that scene's services.
    std::vector<Handle<Object>> strays;
    if (&container != _app.get())
        CollectMadeBy(container, _app->Root(), strays);

    // Everything is switched off first, then the services are disposed of, and only then do the
    // objects go. The container itself is left to the caller to reset.
    container.Root().SetHeld(true);
    for (Object* stray : strays)
        if (stray)
            stray->SetHeld(true);
    container.Dispose();
    for (Object* stray : strays)
        if (stray)
            DestroyNow(*stray);
    DestroyNow(container.Root());
}

} // namespace wisp
