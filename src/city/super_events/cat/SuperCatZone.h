#pragma once

#include "city/super_events/LocationSuperEvent.h"
#include "framework/ui/drag/CommonDragInstrument.h"

namespace wisp {

class Collider;
class FadeGroup;
class ISoundManager;
class ParticleSystem;
class Renderer;
class SuperCatDragObject;
class SuperCatZone;

/// A free place on a notice board. It takes any poster.
class SuperCatDragTarget : public AbstractDragAndDropTarget<int> {
public:
    void Describe(Fields& fields) override;
    bool Compare(int) const override { return true; }

    void Init();
    void OnPlacingStart();
    void OnPlacingEnd(SuperCatDragObject& poster);

private:
    void OnCreate() override;

    ISoundManager* _soundManager = nullptr;
    Handle<Renderer> _sprite;
    Handle<Collider> _collider;
    Handle<SuperCatZone> _zone;
};

/// A poster of the lost kitten.
class SuperCatDragObject : public CommonDragInstrument<int, SuperCatDragTarget> {
public:
    void Describe(Fields& fields) override;

    /// Fades in, and can then be dragged.
    void Init();
    /// Is up on that place at once, as though it had been put there.
    void StandOn(SuperCatDragTarget& target);

private:
    void OnCreate() override;
    Vec3 GetCastPoint() const override;
    void OnTargetPlace(SuperCatDragTarget& target) override;
    void GoToOriginPosStart() override { MoveRoot({}); }

    Handle<Renderer> _sprite;
};

/// A notice board, seen close up, that is done when each of its places has a poster.
class SuperCatZone : public LocationSuperEventZone {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void CompletePlacing(SuperCatDragTarget& target, SuperCatDragObject& poster);
    /// Puts the posters that are not up yet on the free places at once, and is done.
    void ShowDone();

private:
    void FrameUpdate() override;
    Routine Open();
    Routine Close() override;
    void ShowTip();

    /// The places that are still free.
    std::vector<Handle<SuperCatDragTarget>> _targets;
    /// The posters that are not up yet.
    std::vector<Handle<SuperCatDragObject>> _posters;
    Handle<FadeGroup> _characterSprites;
    Handle<ParticleSystem> _poofFX;
    Handle<ParticleSystem> _winFX;
};

} // namespace wisp
