#pragma once

#include "engine/core/Object.h"
#include "engine/core/Service.h"

#include <typeindex>
#include <unordered_map>

namespace wisp {

class Node;

template <class T>
class Binding;

/// Makes and holds single instances of services. The app has one; each scene has another, which falls back
/// on the app's.
///
///     container.Bind<SoundManager>();
///     container.Bind<DebugService>().As<IDebugService>().Eager();
///     container.Bind<PopupManager>().FromTemplate("Popups/PopupCamera");
///     container.BindInstance(*_backButton).WithId("BackButton");
///
/// A service is made on first request, or at start-up if it is eager or has one of the hooks of Service.h.
/// It is registered before it is injected, so services may refer to each other in circles. Of two bindings
/// of one type, the later is found.
class Container {
public:
    Container(World& world, Container* parent, std::string name);
    ~Container();

    /// T is a Service, a Component (put on a new object) or any other class, made from these arguments.
    template <class T, class... Args>
    Binding<T> Bind(Args... args) {
        Entry& entry = AddEntry<T>();
        if constexpr (std::is_constructible_v<T, Args&...>) {
            entry.make = [this, &entry, args...]() mutable {
                auto instance = std::make_unique<T>(args...);
                entry.Hold(*instance);
                if constexpr (std::is_base_of_v<Component, T>) {
                    AdoptComponent(std::move(instance));
                } else {
                    T& service = *instance;
                    _owned.emplace_back(std::move(instance));
                    if constexpr (std::is_base_of_v<Behaviour, T>)
                        Inject(service);
                }
            };
        }
        return Expose<T>(entry);
    }

    /// Something that exists already, and outlives the container or is an Owner.
    template <class T>
    Binding<T> BindInstance(T& instance) {
        Entry& entry = AddEntry<T>();
        entry.Hold(instance);
        return Expose<T>(entry);
    }

    /// Orders the hooks of whatever is bound as T: lower first, and equals in the order bound. 0 by default.
    template <class T>
    void SetPriority(int priority) {
        _priorities[typeid(T*)] = priority;
    }

    template <class T>
    T* Find(std::string_view id = {}) {
        return static_cast<T*>(Find(typeid(T*), id));
    }
    /// Throws when nothing is bound.
    template <class T>
    T& Resolve(std::string_view id = {}) {
        return *static_cast<T*>(Require(typeid(T*), id));
    }
    /// Everything bound as T under any identifier, in the order bound.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        for (void* instance : FindAll(typeid(T*)))
            all.push_back(static_cast<T*>(instance));
        return all;
    }

    /// A new, injected behaviour that is not bound and belongs to the caller.
    template <class T, class... Args>
    std::unique_ptr<T> Create(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        Inject(*behaviour);
        return behaviour;
    }
    void Inject(Behaviour& behaviour, const Arguments& arguments = {});

    bool HasTemplate(std::string_view path) const;
    /// Builds a template, injects it and activates it. Throws a ContentError, leaving nothing behind.
    Object& Instantiate(std::string_view path, Object* parent = nullptr, const Arguments& arguments = {});
    Object& Instantiate(const Node& tree, Object* parent = nullptr, const Arguments& arguments = {});

    /// Makes the eager services and calls the start-up hooks.
    void Start();

    World& GetWorld() const { return _world; }
    /// The object under which lie those that live as long as the container.
    Object& Root() const { return *_root; }

    // Types are known by their pointer type, which a forward declaration is enough for.
    void* Find(const std::type_info& pointerType, std::string_view id);

private:
    template <class T>
    friend class Binding;
    friend class Object;
    friend class World;

    struct Entry {
        template <class T>
        void Hold(T& value) {
            instance = &value;
            if constexpr (std::is_base_of_v<Owner, T>)
                life = value.Life();
            if constexpr (std::is_base_of_v<IInitializable, T>)
                initializable = &value;
            if constexpr (std::is_base_of_v<ITickable, T>)
                tickable = &value;
            if constexpr (std::is_base_of_v<IDisposable, T>)
                disposable = &value;
        }
        bool IsAlive() const { return instance && (!life || life->IsAlive()); }

        std::function<void()> make;
        std::string id;
        bool eager = false;
        int priority = 0;
        void* instance = nullptr;
        std::optional<Lifetime> life;
        IInitializable* initializable = nullptr;
        ITickable* tickable = nullptr;
        IDisposable* disposable = nullptr;
    };

    /// One type under which an entry can be asked for.
    struct Contract {
        Entry* entry;
        void* (*cast)(void*);
        /// Where it differs from the entry's.
        std::optional<std::string> id;
    };

    template <class T>
    Entry& AddEntry() {
        Entry& entry = *_entries.emplace_back(std::make_unique<Entry>());
        entry.eager = std::is_base_of_v<IInitializable, T> || std::is_base_of_v<ITickable, T> ||
                      std::is_base_of_v<IDisposable, T>;
        return entry;
    }

    template <class T, class As = T>
    Binding<T> Expose(Entry& entry, std::optional<std::string> id = {}) {
        const auto cast = [](void* instance) -> void* { return static_cast<As*>(static_cast<T*>(instance)); };
        AddContract(typeid(As*), {&entry, cast, std::move(id)});
        return {*this, entry};
    }

    void AddContract(const std::type_info& pointerType, Contract contract);
    void* Require(const std::type_info& pointerType, std::string_view id);
    std::vector<void*> FindAll(const std::type_info& pointerType);
    void* Get(const Contract& contract);
    void Make(Entry& entry);
    void AdoptComponent(std::unique_ptr<Component> component);
    Object& BuildHeld(const Node& tree, Object* parent);
    Object& BuildHeld(std::string_view path);
    void InjectTree(Object& root, const Arguments& arguments);
    /// Injects a held tree and releases it.
    void Complete(Object& root, const Arguments& arguments);
    /// Runs `work`, holding back every OnInjected and activation until the outermost batch has ended.
    void Batch(const std::function<void()>& work);
    void Tick();
    void Dispose();

    World& _world;
    Container* _parent;
    Container& _top;
    std::unique_ptr<Object> _root;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<std::type_index, std::vector<Contract>> _contracts;
    std::unordered_map<std::type_index, int> _priorities;
    std::vector<std::shared_ptr<void>> _owned;
    /// The entries whose turn at start-up has come, in order of priority.
    std::vector<Entry*> _started;
    std::vector<Callback<>> _heldBack;
    int _batchDepth = 0;
};

/// Says more about what has just been bound.
template <class T>
class Binding {
public:
    Binding(Container& container, Container::Entry& entry) : _container(container), _entry(entry) {}

    /// Also found as each of these base classes and interfaces.
    template <class... Bases>
    Binding As() {
        (_container.Expose<T, Bases>(_entry), ...);
        return *this;
    }
    /// Also found as this one, but only under this identifier.
    template <class Base>
    Binding As(std::string id) {
        return _container.Expose<T, Base>(_entry, std::move(id));
    }
    /// Found only under this identifier.
    Binding WithId(std::string id) {
        _entry.id = std::move(id);
        return *this;
    }
    Binding Eager() {
        _entry.eager = true;
        return *this;
    }
    /// Is the component on the root of a new instance of this template.
    Binding FromTemplate(std::string path) {
        _entry.make = [&container = _container, &entry = _entry, path = std::move(path)] {
            Object& root = container.BuildHeld(path);
            entry.Hold(root.Require<T>());
            container.Complete(root, {});
        };
        return *this;
    }

private:
    Container& _container;
    Container::Entry& _entry;
};

} // namespace wisp
