/*
 * Simulates and draws short-lived particles held in one vector. Starting a system only sets its
 * emission state; the work happens once a frame in AfterFrameUpdate, where Advance moves the
 * living, drops the dead and then calls Emit for those that are due. Draw changes nothing and
 * derives size, colour and fade from each particle's age. Play, Stop and Clear reach the systems
 * below as well, but each system advances itself with its own random stream and clock.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/Core.h"
#include "engine/effects/Ramp.h"
#include "engine/graphics/DrawList.h"

#include <cmath>

namespace wisp {

WISP_COMPONENT(ParticleSystem);

namespace {

constexpr size_t MostParticles = 1000;
constexpr float PrewarmStep = 1.0f / 20;

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Authored("sprites", _sprites).Authored("colors", _colors).Authored("additive", _additive);
    fields.Authored("autoplay", _autoplay).Authored("prewarm", _prewarm).Authored("local", _local);
    fields.Authored("rate", _rate)
        .Authored("burst", _burst)
        .Authored("seconds", _seconds)
        .Authored("area", _area);
    fields.Authored("life", _life).Authored("size", _size).Authored("speed", _speed);
    fields.Authored("direction", _direction).Authored("spread", _spread);
    fields.Authored("rotation", _rotation).Authored("spin", _spin).Authored("aligned", _aligned);
    fields.Authored("gravity", _gravity).Authored("drag", _drag);
    fields.Authored("grow", _grow).Authored("fade", _fade).Authored("tint", _tint);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family())
        system->StartEmitting();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family())
        system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family())
        system->_particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Family(), [](const ParticleSystem* system) {
        return system->_emitting || !system->_particles.empty();
    });
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return GetObject().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::OnCreate() {
    _random = Random(Rng().Next());
}

void ParticleSystem::OnActivate() {
    if (_autoplay)
        StartEmitting();
}

void ParticleSystem::OnDeactivate() {
    // Particles go too, so a system that is activated again starts empty.
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::StartEmitting() {
    // An endless system keeps its elapsed time here, so playing it again neither repeats the burst
    // nor prewarms it anew.
    if (_emitting && IsEndless())
        return;
    _emitting = true;
    _elapsed = 0;
    // The burst is booked as debt, which the next Advance pays out together with the rate.
    _owed = static_cast<float>(_burst);
}

void ParticleSystem::AfterFrameUpdate() {
    // Runs only until the elapsed time reaches the longest life, so it costs one frame after each
    // start: with a life of 2 seconds, about 40 steps. World particles made here all start from
    // the present transform.
    if (_prewarm && IsEndless())
        while (_emitting && _elapsed < _life.y)
            Advance(PrewarmStep);
    Advance(Time().Delta());
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay keeps drag independent of the frame rate: two half steps multiply to the
    // same factor as one whole step.
    const float kept = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        // World particles fall in proportion to the emitter's scale at their birth; for local ones
        // the scale is 1.
        particle.velocity.y -= _gravity * particle.scale * seconds;
        particle.velocity *= kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Comes before emission, so the dead free their places under the cap and new particles are
    // first drawn at age 0.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!_emitting)
        return;
    _owed += std::max(_rate, 0.0f) * seconds;
    // At a rate of 50 and a step of 0.03 seconds 1.5 are owed: one is emitted and 0.5 waits for
    // the next step.
    for (; _owed >= 1 && _particles.size() < MostParticles; --_owed)
        Emit();
    // Drops whole particles that the cap held back, so they don't pour out later as places come
    // free.
    _owed = std::fmod(_owed, 1.0f);
    _elapsed += seconds;
    // A bare burst, with no rate and no duration, compares with 0 and so ends after this one step,
    // its particles already out.
    _emitting = IsEndless() || _elapsed < _seconds.value_or(0);
}

void ParticleSystem::Emit() {
    // World particles have the transform baked in at birth and stay behind when the emitter moves.
    // Local ones are stored untransformed, and Draw applies the transform; the two choices must
    // stay opposite.
    const Affine frame = _local ? Affine() : GetTransform().ToWorld();
    // The spread is centred on the direction: 90 with a spread of 360 gives -90 to 270 degrees, a
    // full circle.
    const float heading = Radians(_direction + _spread * Roll({-0.5f, 0.5f}));
    // Initializers run in the order written, so moving or adding a roll changes the later draws of
    // a seeded run. The scale is the root of the area factor: doubling both axes gives a
    // determinant of 4 and a scale of 2.
    _particles.push_back({
        .position = frame.Point(_area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})}),
        .velocity = frame.Vector(Vec2(std::cos(heading), std::sin(heading)) * Roll(_speed)),
        .life = Roll(_life),
        .size = Roll(_size),
        .scale = std::sqrt(std::abs(frame.Determinant())),
        .rotation = Roll(_rotation),
        .spin = Roll(_spin),
        .color = _colors.empty() ? Color() : _random.Pick(_colors),
        .sprite = static_cast<size_t>(_random.Range(0, static_cast<int>(_sprites.size()))),
    });
}

void ParticleSystem::Draw(DrawList& list) {
    static const Sprite square{.rect = Rect::Around({0, 0}, {1, 1})};
    const Affine frame = _local ? GetTransform().ToWorld() : Affine();
    for (const Particle& particle : _particles) {
        // The empty list is tested first, since the stored index then refers to no element.
        const Sprite& sprite =
            _sprites.empty() || !_sprites[particle.sprite] ? square : _sprites[particle.sprite];
        const float t = particle.age / particle.life;
        // Dividing by the sprite's width makes the size a width in units: size 0.5 with a sprite 2
        // wide scales by 0.25, and the height keeps its proportion.
        const float scale = particle.size * particle.scale * RampAt(_grow, t, 1.0f) / sprite.rect.Width();
        const float heading = _aligned ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        Color color = GetColor() * particle.color * RampAt(_tint, t, Color());
        color.a *= RampAt(_fade, t, 1.0f);
        list.Add(sprite.rect, sprite.uv,
                 frame * Affine::From(particle.position, particle.rotation + heading, Vec2(scale)),
                 _additive ? PackedColor::Additive(color) : color, {sprite.texture.get()});
    }
}

} // namespace wisp
