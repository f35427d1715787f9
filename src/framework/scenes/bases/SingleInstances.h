#pragma once

#include "engine/base/TypeName.h"
#include "engine/core/Container.h"
#include "engine/core/World.h"

namespace wisp {

/// The one T of its scene, where T derives from this class. A second one destroys its object.
template <class T>
class SceneController : public Component {
public:
    static T* Instance(World& world) { return world.Shared<Slot>().instance; }

protected:
    virtual void OnAwake() {}
    virtual void OnReleaseResource() {}

    void OnCreate() override {
        if (Instance(GetWorld()))
            return GetObject().Destroy();
        GetWorld().template Shared<Slot>().instance = static_cast<T*>(this);
        OnAwake();
    }

    void OnDestroy() override {
        if (Instance(GetWorld()) == this)
            GetWorld().template Shared<Slot>().instance = nullptr;
        OnReleaseResource();
    }

private:
    struct Slot {
        T* instance = nullptr;
    };
};

/// The one T of the app, where T derives from this class. It outlives scenes, so it must not be injected
/// with their services. A second one destroys its object.
template <class T>
class SingletonComponent : public Component {
public:
    /// Made on first request, but never again once it has been destroyed.
    static T* Instance(World& world) {
        const Slot& slot = world.Shared<Slot>();
        if (!slot.instance && !slot.isDestroyed)
            world.AppServices().Root().CreateChild("~" + TypeName(typeid(T))).template Add<T>();
        return slot.instance;
    }
    template <class U>
    static U* GetInstanceAs(World& world) {
        return dynamic_cast<U*>(Instance(world));
    }

protected:
    virtual void OnAwake() {}
    virtual void OnReleaseResource() {}

    void OnCreate() override {
        Slot& slot = GetWorld().template Shared<Slot>();
        if (slot.instance)
            return GetObject().Destroy();
        slot.instance = static_cast<T*>(this);
        GetObject().KeepAcrossScenes();
        OnAwake();
    }

    void OnDestroy() override {
        if (Slot& slot = GetWorld().template Shared<Slot>(); slot.instance == this)
            slot = {.isDestroyed = true};
        OnReleaseResource();
    }

private:
    struct Slot {
        T* instance = nullptr;
        bool isDestroyed = false;
    };
};

} // namespace wisp
