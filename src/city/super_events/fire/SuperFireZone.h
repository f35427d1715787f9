#pragma once

#include "city/super_events/LocationSuperEvent.h"
#include "framework/ui/drag/CommonDragInstrument.h"

namespace wisp {

class Collider;
class FadeGroup;
class ISoundManager;
class IVoiceManager;
class ParticleSystem;
class Renderer;
class SuperFireZone;

/// One fire. It shrinks under water, and keeps what it has lost when the water is taken away.
class SuperFireDragTarget : public AbstractDragAndDropTarget<int> {
public:
    /// Seconds of water that put it out.
    static constexpr float ActionTime = 3;

    void Describe(Fields& fields) override;

    void Init(SuperFireZone& zone);
    bool Compare(int) const override;
    /// One frame of water.
    void Action();
    void SetEmission(float factor);
    wisp::Collider& Collider() const;

private:
    void OnCreate() override;

    std::vector<Handle<ParticleSystem>> _fires;
    Handle<ParticleSystem> _sparkles;
    /// The picture in the midst of the flames.
    Handle<Transform> _body;
    Handle<ParticleSystem> _steam;
    Handle<SuperFireZone> _zone;
    float _timer = ActionTime;
    float _cachedEmission = 0;
};

/// The hose. It works while it is held, and lands on nothing.
class SuperFireDragObject : public CommonDragInstrument<int, SuperFireDragTarget> {
public:
    void Describe(Fields& fields) override;

    /// Leaves the hand and goes home.
    void Completed();

private:
    void OnDeactivate() override;
    void StartDrag() override;
    void OnDrag() override { SetWater(DragEnabled() && FindTarget()); }
    void EndDrag() override { Completed(); }
    void OnTargetPlace(SuperFireDragTarget& target) override;
    void GoToOriginPosStart() override;
    void SetWater(bool running);

    ISoundManager* _soundManager = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    Handle<SuperFireZone> _zone;
    Handle<ParticleSystem> _particles;
    Handle<Renderer> _jet;
    /// Not read: every drag of the hose plays the same way.
    bool _isFirstDrag = true;
    bool _isParticlesStarted = false;
};

/// Which words of encouragement a fire zone uses.
WISP_ENUM(FireZoneId, zone1, zone2, zone3);

/// A stretch of the street with a few fires and a hose.
class SuperFireZone : public LocationSuperEventZone {
public:
    using Zone = FireZoneId;

    void Describe(Fields& fields) override;

    void Init() override;
    void CompletedFire(SuperFireDragTarget& fire);
    void ResetTimer() { _waitForTipTimer = 0; }

private:
    void FrameUpdate() override;
    Routine Open();
    Routine Close() override;
    void Encourage();

    /// Those that still burn.
    std::vector<Handle<SuperFireDragTarget>> _fires;
    Handle<SuperFireDragObject> _hose;
    Handle<FadeGroup> _characterSprites;
    /// It opens with the call for help.
    bool _orrinPhrase = false;
    Zone _zone = Zone::zone1;
    Handle<ParticleSystem> _poofFX;
};

} // namespace wisp
