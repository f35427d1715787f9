#pragma once

#include "engine/core/Behaviour.h"

namespace wisp {

/// A behaviour that sits on an object. Its source file makes it known to templates with WISP_COMPONENT.
///
/// When a tree of objects becomes active, children hear of it before their parents, and the components of
/// one object in the order listed, each getting OnCreate and OnActivate before the next.
class Component : public Behaviour {
public:
    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const { return *_transform; }
    const std::string& Name() const;

    /// A disabled component is deactivated and gets no updates, but its routines run on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between OnActivate and OnDeactivate.
    bool IsActiveAndEnabled() const { return _activation.has_value(); }

    /// Removes the component from its object at the end of the frame.
    void DestroyComponent();

    // The tweens of Behaviour, on the component's own transform.
    using Behaviour::MoveLocalTo, Behaviour::MoveTo, Behaviour::RotateBy, Behaviour::RotateTo,
        Behaviour::ScaleTo;
    Tween MoveTo(Vec3 position, float seconds) { return MoveTo(GetTransform(), position, seconds); }
    Tween MoveLocalTo(Vec3 position, float seconds) { return MoveLocalTo(GetTransform(), position, seconds); }
    Tween ScaleTo(Vec2 scale, float seconds) { return ScaleTo(GetTransform(), scale, seconds); }
    Tween ScaleTo(float scale, float seconds) { return ScaleTo(GetTransform(), scale, seconds); }
    Tween RotateTo(float degrees, float seconds) { return RotateTo(GetTransform(), degrees, seconds); }
    Tween RotateBy(float degrees, float seconds) { return RotateBy(GetTransform(), degrees, seconds); }

protected:
    /// Once, when its object is first active.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before its first update.
    virtual void OnFirstFrame() {}
    virtual void FrameUpdate() {}
    virtual void AfterFrameUpdate() {}
    virtual void OnDeactivate() {}
    /// Only after an OnCreate. Everything that is being destroyed with it still exists.
    virtual void OnDestroy() {}

    /// From OnActivate: subscribes until the component is next deactivated.
    template <class... Args, class Self, class Result, class... Params>
    void Listen(Event<Args...>& event, Result (Self::*handler)(Params...)) {
        event.Subscribe(ActiveLife(), {static_cast<Self*>(this), handler});
    }
    template <class... Args, class F>
    void Listen(Event<Args...>& event, F handler) {
        event.Subscribe(ActiveLife(), {this, std::move(handler)});
    }
    /// Lasts until the component is next deactivated.
    Lifetime ActiveLife() const { return _activation ? _activation->Life() : Lifetime(); }

    /// For the constructor of a numerous kind of component that has no per-frame hooks.
    void SkipUpdates() { _updates = false; }

private:
    friend class Object;
    friend class World;

    bool CanRunRoutines() const final;
    /// Calls whichever hooks bring the component in step with its object.
    void Sync();

    Object* _object = nullptr;
    /// Its object's, kept here too: reaching it through the object would read one more place in memory.
    Transform* _transform = nullptr;
    std::optional<Owner> _activation;
    bool _enabled = true;
    bool _updates = true;
    bool _created = false;
    bool _started = false;
    bool _listed = false;
};

/// A component of a scene that binds the scene's services, before any of the scene's objects is injected.
class SceneInstaller : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace wisp
