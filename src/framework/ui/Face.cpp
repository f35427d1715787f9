/*
 * Animates a picture by the names of its parts. On creation it sorts its children into eyes, happy
 * parts, sad parts and keys, and each frame it then drives their scales from timers. Breathing and
 * cheering are summed into the height of the object itself, which other code may also scale. The
 * mood picks the parts that are active, slows the breath and stops the keys.
 */
#include "framework/ui/Face.h"

#include "engine/core/Core.h"
#include "engine/graphics/Renderer.h"

#include <cmath>

namespace wisp {
namespace {

constexpr float BlinkSeconds = 0.2f;
constexpr float ShortestStare = 1.5f;
constexpr float LongestStare = 4.5f;
constexpr float ShutEyes = 0.08f;
constexpr float BreathSeconds = 3;
constexpr float SadBreathSeconds = 4.5f;
constexpr float KeyTurnSeconds = 3;
constexpr float KeyEdgeOn = 0.25f;
constexpr float CheerSeconds = 1.8f;
constexpr float CheerBounces = 4;
constexpr float CheerStretch = 0.07f;

/// "eyes", "eyes2" and so on.
bool IsNumbered(std::string_view name, std::string_view stem) {
    // The stem may be followed by digits alone: "eyes" and "eyes2" match, "eyesLeft" does not.
    return name.starts_with(stem) && name.find_first_not_of("0123456789", stem.size()) == name.npos;
}

} // namespace

WISP_COMPONENT(Face);

void Face::Describe(Fields& fields) {
    fields.Authored("sad", _sad).Authored("breath", _breath);
}

void Face::OnCreate() {
    for (Transform* part : GetObject().GetAllInChildren<Transform>(Search::IncludeInactive))
        Adopt(part->GetObject());
    // A random phase keeps several faces from breathing in step.
    _breathAngle = Rng().Range(0.0f, 2 * Pi);
    SetSad(_sad);
}

void Face::Adopt(Object& part) {
    if (IsNumbered(part.Name(), "eyes")) {
        // The first wait may be shorter than a usual stare, so that faces created together do not
        // blink together.
        _eyes.push_back({&part.GetTransform(), Rng().Range(0.0f, LongestStare)});
    } else if (IsNumbered(part.Name(), "faceHappy")) {
        _happyParts.push_back(&part);
    } else if (IsNumbered(part.Name(), "faceSad")) {
        _sadParts.push_back(&part);
        // The sad parts take on the alpha of the object they sit on, or 1 if it has no renderer.
        const Renderer* head = part.Parent()->Get<Renderer>();
        for (Renderer* renderer : part.GetAllInChildren<Renderer>(Search::IncludeInactive))
            renderer->SetAlpha(head ? head->Alpha() : 1);
    } else if (const Renderer* key = part.Get<Renderer>(); key && IsNumbered(part.Name(), "key")) {
        // The centre lies away from the pivot along the shaft. A centre of (0.5, 0.1) means a
        // shaft along x, so the key narrows in y, axis 1.
        const Vec2 reach = glm::abs(key->LocalBounds().Center());
        _keys.push_back({&part.GetTransform(), reach.x > reach.y ? 1 : 0});
    }
}

void Face::SetSad(bool sad) {
    _sad = sad;
    for (Object* part : _sadParts)
        if (part)
            part->SetActive(sad);
    for (Object* part : _happyParts)
        if (part)
            part->SetActive(!sad);
}

void Face::Cheer() {
    SetSad(false);
    _cheerLeft = CheerSeconds;
}

void Face::FrameUpdate() {
    for (Eyes& eyes : _eyes)
        Blink(eyes);
    if (!_eyes.empty())
        Breathe();
    if (!_sad)
        TurnKeys();
}

void Face::Blink(Eyes& eyes) {
    eyes.untilBlink -= Time().Delta();
    if (eyes.untilBlink > 0 || !eyes.lids)
        return;
    // The timer runs on below zero to measure the blink. At -0.1 progress is 0.5 and the eyes are
    // at 0.08 of their height; at -0.2 it is 1, they are fully open and a new wait is drawn.
    const float progress = Clamp01(-eyes.untilBlink / BlinkSeconds);
    eyes.lids->SetLocalScale({1, Lerp(ShutEyes, 1.0f, std::abs(2 * progress - 1))});
    if (progress == 1)
        eyes.untilBlink = Rng().Range(ShortestStare, LongestStare);
}

void Face::Breathe() {
    const float period = _sad ? SadBreathSeconds : BreathSeconds;
    _breathAngle = std::fmod(_breathAngle + 2 * Pi * Time().Delta() / period, 2 * Pi);
    _cheerLeft = std::max(0.0f, _cheerLeft - Time().Delta());
    // Joy falls from 1 to 0 over the cheer. The sine makes four whole swings, so the bounce is 0
    // at both ends, and it weakens as joy fades.
    const float joy = _cheerLeft / CheerSeconds;
    const float bounce = CheerStretch * joy * std::sin(2 * Pi * CheerBounces * joy);

    const Vec2 scale = GetTransform().LocalScale();
    // A height other than the one written last frame was set by someone else and becomes the new
    // rest height. Without this check the breath would either undo their scale or build upon
    // itself.
    if (scale.y != _heightSet)
        _restHeight = scale.y;
    _heightSet = _restHeight * (1 + _breath * std::sin(_breathAngle) + bounce);
    GetTransform().SetLocalScale({scale.x, _heightSet});
}

void Face::TurnKeys() {
    _keyAngle = std::fmod(_keyAngle + 2 * Pi * Time().Delta() / KeyTurnSeconds, 2 * Pi);
    for (const Key& key : _keys) {
        Vec2 scale(1);
        // The width goes from 1 down to 0.25 and back twice in each three-second turn, as both
        // faces of the key come round.
        scale[key.across] = Lerp(KeyEdgeOn, 1.0f, std::abs(std::cos(_keyAngle)));
        if (key.bow)
            key.bow->SetLocalScale(scale);
    }
}

} // namespace wisp
