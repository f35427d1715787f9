#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Transform.h"

namespace wisp {

enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene's tree. It owns its components and its children.
class Object final : public Owner {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, for messages.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// A new object starts on its parent's layer.
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    void SetTreeLayer(Layer layer);

    Transform& GetTransform() const { return *_transform; }
    Container& Services() const { return *_container; }

    /// Switched on, as are all its ancestors.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);

    /// Destroys it, with all below it, at the end of the frame.
    void Destroy();

    // ---- The tree

    Object* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    /// Becomes the last child, keeping its local pose. No parent means the root of its container.
    void SetParent(Object* parent);
    void SetParentKeepingWorldPose(Object* parent);
    /// Moves it among the objects that outlive scenes. It must hold none of the scene's services.
    void KeepAcrossScenes();
    /// True for the object itself too.
    bool IsInside(const Object& ancestor) const;
    /// The nearest descendant of this name, active or not. In "a/b", b is looked for below a.
    Object* Find(std::string_view path) const;

    Object& CreateChild(std::string name);
    /// A copy of this tree with the present values of its authored fields, in which references to places
    /// inside the tree lead to their copies. It starts with the same local pose. Components that `keep`
    /// refuses are left out.
    Object& Clone(Object* parent, const std::function<bool(const Component&)>& keep = {}) const;

    // ---- Components; T may be a base class or an interface

    /// All but the transform.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Injects the new component and, on an active object, creates and activates it at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Add(std::unique_ptr<Component> component);

    template <class T>
    T* Get() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return _transform.get();
        } else {
            for (const auto& component : _components)
                if (T* found = dynamic_cast<T*>(component.get()))
                    return found;
            return nullptr;
        }
    }
    /// Throws a ContentError when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        return Filter<T>(Collect(false, Search::IncludeInactive));
    }
    /// On this object, whether it is active or not, and on its descendants; parents first.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        return Filter<T>(Collect(true, search));
    }
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        const auto all = GetAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

private:
    friend class Container;
    friend class TemplateBuilder;
    friend class World;

    using Copies = std::vector<std::pair<const Owner*, Owner*>>;

    Object(std::string name, Container& container, Object* parent);

    /// The child stays inactive until it is released, whatever it is switched to.
    Object& CreateHeldChild(std::string name, Container& container);
    void SetHeld(bool held);
    /// Adds a component without injecting or activating it.
    Component& Attach(std::unique_ptr<Component> component);
    void CopyTo(Object& copy, const std::function<bool(const Component&)>& keep, Copies& copies) const;
    void HandOver(Container& container);
    void RefreshActive();
    void SpreadActive(std::vector<Handle<Component>>& changed);
    std::unique_ptr<Object> Detach();
    /// Runs the last hooks of the whole tree, and ends all that it owns.
    void Retire();
    void RetireLives();
    std::unique_ptr<Component> Remove(Component& component);

    std::vector<Component*> Collect(bool descend, Search search) const;
    void CollectInto(std::vector<Component*>& found, bool descend, Search search) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    static std::vector<T*> Filter(const std::vector<Component*>& components) {
        std::vector<T*> found;
        for (Component* component : components)
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }

    std::string _name;
    std::string _tag;
    Container* _container;
    Object* _parent;
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    Layer _layer = Layer::World;
    bool _activeSelf = true;
    bool _active = false;
    bool _held = false;
};

} // namespace wisp
