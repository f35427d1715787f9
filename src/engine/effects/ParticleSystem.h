#pragma once

#include "engine/base/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace wisp {

/// Throws out small sprites: sparks, smoke, stars, water. docs/content.md describes its fields. Play, Stop,
/// Clear and IsPlaying take in the systems on its object's active descendants.
class ParticleSystem : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// One that ends by itself starts over; an endless one that is emitting just goes on.
    void Play();
    /// Emits no more. The particles in flight live out their lives.
    void Stop();
    void Clear();
    /// Emitting, or with particles in flight.
    bool IsPlaying() const;
    bool IsEmitting() const { return _emitting; }
    size_t ParticleCount() const { return _particles.size(); }

    /// Particles a second.
    float EmissionRate() const { return _rate; }
    void SetEmissionRate(float rate) { _rate = rate; }

    Rect LocalBounds() const override { return Rect::Around({0, 0}, _area); }
    void Draw(DrawList& list) override;

private:
    /// The least and the most.
    using Range = Vec2;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        /// The emitter's scale when it let the particle go into the world.
        float scale = 1;
        float rotation = 0;
        float spin = 0;
        Color color;
        size_t sprite = 0;
    };

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void AfterFrameUpdate() override;

    std::vector<ParticleSystem*> Family() const;
    bool IsEndless() const { return !_seconds && (_rate > 0 || _burst == 0); }
    void StartEmitting();
    void Advance(float seconds);
    void Emit();
    float Roll(Range range) { return _random.Range(range.x, range.y); }

    std::vector<Sprite> _sprites;
    std::vector<Color> _colors;
    bool _additive = false;
    bool _autoplay = false;
    bool _prewarm = false;
    bool _local = false;

    float _rate = 0;
    int _burst = 0;
    std::optional<float> _seconds;
    Vec2 _area;

    Range _life{1, 1};
    Range _size{0.5f, 0.5f};
    Range _speed;
    float _direction = 90;
    float _spread = 360;
    Range _rotation;
    Range _spin;
    bool _aligned = false;
    float _gravity = 0;
    float _drag = 0;
    std::vector<float> _grow;
    std::vector<float> _fade{1, 1, 0};
    std::vector<Color> _tint;

    /// A stream of its own, so that retuning an effect does not change the course of a seeded game.
    Random _random{0};
    std::vector<Particle> _particles;
    bool _emitting = false;
    float _elapsed = 0;
    /// The particles that are due, with the fraction that is left over from frame to frame.
    float _owed = 0;
};

} // namespace wisp
