/*
 * Keeps the tree of objects, in which parents own their children and objects own their components.
 * Whether an object is active follows from its own switch, its hold and its parent, and a change
 * spreads over the subtree before components are told. Copies are built held, so that their
 * components stay quiet until the tree is complete and released. Teardown switches the tree off,
 * calls OnDestroy on the components that had been created and then ends the lives in the tree.
 */
#include "engine/core/Object.h"

#include "engine/base/ContentError.h"
#include "engine/base/TypeName.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"

#include <algorithm>

namespace wisp {
namespace {

// The item must be in the list. Its pointer is moved out before the slot is erased, so the item
// survives and the caller owns it.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> extracted = std::move(*place);
    list.erase(place);
    return extracted;
}

} // namespace

Object::Object(std::string name, Container& container, Object* parent)
    : _name(std::move(name)), _container(&container), _parent(parent),
      _transform(std::make_unique<Transform>()), _layer(parent ? parent->_layer : Layer::World) {
    // The transform is not in _components and does not pass through Attach, so it is wired up by
    // hand.
    _transform->_object = this;
    _transform->_transform = _transform.get();
    _transform->_container = _container;
    _transform->_parent = parent ? parent->_transform.get() : nullptr;
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Object::SetLayer(Layer layer) {
    _layer = layer;
    _container->GetWorld().NoteTreeChange();
}

void Object::SetTreeLayer(Layer layer) {
    SetLayer(layer);
    for (const auto& child : _children)
        child->SetTreeLayer(layer);
}

void Object::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

// Kept apart from _activeSelf, so that releasing a tree does not switch on an object that was set
// inactive.
void Object::SetHeld(bool held) {
    _held = held;
    RefreshActive();
}

void Object::RefreshActive() {
    // The whole tree is switched first, so that no hook sees it half done.
    std::vector<Handle<Component>> changed;
    SpreadActive(changed);
    // A hook may retire a component further on in the list, which is then skipped.
    for (const Handle<Component>& component : changed)
        if (component)
            component->Sync();
}

void Object::SpreadActive(std::vector<Handle<Component>>& changed) {
    const bool active = _activeSelf && !_held && (!_parent || _parent->_active);
    // The new state is stored before the children are visited, since they read it. If it is
    // unchanged, nothing below can change either: toggling a parent stops at a child that is
    // itself switched off.
    if (std::exchange(_active, active) == active)
        return;
    for (const auto& child : _children)
        child->SpreadActive(changed);
    for (const auto& component : _components)
        changed.emplace_back(component.get());
}

void Object::Destroy() {
    _container->GetWorld().DestroyLater(*this);
}

void Object::SetParent(Object* parent) {
    if (!parent)
        parent = &_container->Root();
    // Refused before anything moves. A root has no parent to be taken from, and going under itself
    // or a descendant would make a circle.
    if (!_parent || parent->IsInside(*this))
        throw std::logic_error(Path() + " cannot be put under " + parent->Path());
    std::unique_ptr<Object> self = Detach();
    parent->_children.push_back(std::move(self));
    _parent = parent;
    _transform->_parent = parent->_transform.get();
    _transform->MarkStale();
    RefreshActive();
}

void Object::KeepAcrossScenes() {
    // Has to come first: a null parent means the root of the current container, which from here on
    // is the app's and not the scene's.
    HandOver(_container->GetWorld().AppServices());
    SetParentKeepingWorldPose(nullptr);
}

void Object::HandOver(Container& container) {
    _container = _transform->_container = &container;
    for (const auto& component : _components)
        component->_container = &container;
    for (const auto& child : _children)
        child->HandOver(container);
}

void Object::SetParentKeepingWorldPose(Object* parent) {
    const Vec3 position = _transform->Position();
    const float rotation = _transform->Rotation();
    const Vec2 scale = _transform->Scale();
    SetParent(parent);
    _transform->SetPosition(position);
    _transform->SetRotation(rotation);
    // World scale 2 under a parent of scale 4 gives a local 0.5. If the parent has a zero on
    // either axis there is nothing to divide by, and the local scale stays as it was.
    if (const Vec2 inherited = _parent->_transform->Scale(); inherited.x != 0 && inherited.y != 0)
        _transform->SetLocalScale(scale / inherited);
}

// Needs a parent. The result is the only owner, so dropping it destroys the object.
std::unique_ptr<Object> Object::Detach() {
    _container->GetWorld().NoteTreeChange();
    _transform->_parent = nullptr;
    return Extract(std::exchange(_parent, nullptr)->_children, *this);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

// Searches breadth first and does not consider this object itself. Each step of a path may lie at
// any depth below the one before: "Panel/Icon" also finds an Icon nested deeper in Panel, and a
// Panel without one does not end the search.
Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<const Object*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i)
        for (const auto& child : queue[i]->_children) {
            if (child->_name == name)
                if (Object* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1)))
                    return found;
            queue.push_back(child.get());
        }
    return nullptr;
}

Object& Object::CreateChild(std::string name) {
    Object& child = CreateHeldChild(std::move(name), *_container);
    child.SetHeld(false);
    return child;
}

Object& Object::CreateHeldChild(std::string name, Container& container) {
    Object& child = *_children.emplace_back(new Object(std::move(name), container, this));
    child._held = true;
    return child;
}

Object& Object::Clone(Object* parent, const std::function<bool(const Component&)>& keep) const {
    Object& copy = (parent ? *parent : _container->Root()).CreateHeldChild(_name, *_container);
    Copies copies;
    CopyTo(copy, keep, copies);

    // Fields are copied only when all duplicates exist, since a reference may point anywhere in
    // the tree. References to things outside it are not in the map and stay as they are.
    const CloneMap map(copies.begin(), copies.end());
    for (const auto& [original, duplicate] : copies)
        if (auto* component = dynamic_cast<Component*>(duplicate)) {
            Fields source, target;
            // Describing only lists addresses; nothing is written to the original.
            const_cast<Component*>(static_cast<const Component*>(original))->Describe(source);
            component->Describe(target);
            target.CopyFrom(source, map);
        }
    _container->Complete(copy, {});
    return copy;
}

void Object::CopyTo(Object& copy, const std::function<bool(const Component&)>& keep, Copies& copies) const {
    copy._tag = _tag;
    copy._layer = _layer;
    copy._activeSelf = _activeSelf;
    copy._transform->SetLocalPosition(_transform->LocalPosition());
    copy._transform->SetLocalRotation(_transform->LocalRotation());
    copy._transform->SetLocalScale(_transform->LocalScale());
    copies.emplace_back(this, &copy);
    copies.emplace_back(_transform.get(), copy._transform.get());

    for (const auto& component : _components) {
        if (keep && !keep(*component)) {
            // Mapped to null, so that references to it inside the copy are cleared instead of
            // pointing into the original.
            copies.emplace_back(component.get(), nullptr);
            continue;
        }
        const Component& original = *component;
        Component& duplicate = copy.Attach(ComponentRegistry::Make(typeid(original)));
        duplicate._enabled = original._enabled;
        copies.emplace_back(&original, &duplicate);
    }
    // A held child is the copy itself, being made inside its original.
    for (size_t i = 0; i < _children.size(); ++i)
        if (const Object& child = *_children[i]; !child._held)
            child.CopyTo(copy.CreateChild(child._name), keep, copies);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    component->_transform = _transform.get();
    component->_container = _container;
    return *_components.emplace_back(std::move(component));
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // Injection precedes Sync, so that hooks find their fields filled.
    _container->Inject(added);
    added.Sync();
    return added;
}

// The component must be in this object's list, which its transform is not. It is switched off and
// retired before the caller gets it.
std::unique_ptr<Component> Object::Remove(Component& component) {
    component.SetEnabled(false);
    if (component._created)
        component.OnDestroy();
    component.Retire();
    return Extract(_components, component);
}

void Object::Retire() {
    SetHeld(true);
    // The hooks run before any life is ended, so they can still reach the rest of the tree.
    // Clearing _created keeps OnDestroy from being called twice.
    for (Component* component : Collect(true, Search::IncludeInactive))
        if (std::exchange(component->_created, false))
            component->OnDestroy();
    RetireLives();
}

void Object::RetireLives() {
    for (const auto& child : _children)
        child->RetireLives();
    for (const auto& component : _components)
        component->Retire();
    _transform->Retire();
    EndLife();
}

std::vector<Component*> Object::Collect(bool descend, Search search) const {
    std::vector<Component*> found;
    CollectInto(found, descend, search);
    return found;
}

void Object::CollectInto(std::vector<Component*>& found, bool descend, Search search) const {
    found.push_back(_transform.get());
    for (const auto& component : _components)
        found.push_back(component.get());
    // Looks at the child's own switch, not its effective state, so a search from an inactive
    // object still finds children that are not switched off themselves.
    if (descend)
        for (const auto& child : _children)
            if (child->_activeSelf || search == Search::IncludeInactive)
                child->CollectInto(found, true, search);
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw ContentError(Path() + ": the object has no " + TypeName(type));
}

} // namespace wisp
