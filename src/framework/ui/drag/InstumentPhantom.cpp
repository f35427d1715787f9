/*
 * Flies a half-transparent copy of an object to a given place and hides it again. The copy is made
 * on the first showing and kept for later ones; before and after a flight it is laid back over its
 * original, invisible. A flight fades in, moves, fades out and puts the copy away, in that order.
 */
#include "framework/ui/drag/InstumentPhantom.h"

#include "engine/core/Core.h"
#include "engine/graphics/Renderer.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {
namespace {

constexpr float GhostAlpha = 0.5f;
constexpr float FadeSeconds = 0.1f;

} // namespace

WISP_COMPONENT(InstumentPhantom);

void InstumentPhantom::Show(Transform& guideParent, const Transform& actionTransform, float speed) {
    if (!_phantom)
        MakeGhost();
    Transform& ghost = _phantom->GetTransform();
    const Vec3 target(Vec2(actionTransform.Position()), GetTransform().Position().z);
    const float seconds = Distance(ghost.Position(), target) / speed;

    // Resets the pose and alpha first, so that the new parent takes the ghost over at its
    // original's place and the fade starts from 0.
    PutAway();
    _phantom->SetParentKeepingWorldPose(&guideParent.GetObject());
    _phantom->SetActive(true);
    Fade(GhostAlpha, FadeSeconds);
    // The ghost owns its flight, which so ends if the guide's objects are destroyed first.
    ghost.NewSequence()
        .AppendInterval(FadeSeconds)
        .Append(ghost.MoveTo(target, seconds))
        .AppendCallback(Callback<>(this, [this] { Fade(0, FadeSeconds); }))
        .AppendInterval(FadeSeconds)
        .OnComplete(Callback<>(this, &InstumentPhantom::PutAway));
}

void InstumentPhantom::OnDestroy() {
    // The ghost hangs beside this object or below the guide, so it has to be destroyed separately.
    if (_phantom)
        _phantom->Destroy();
}

void InstumentPhantom::MakeGhost() {
    const auto isRenderer = [](const Component& component) {
        return dynamic_cast<const Renderer*>(&component) != nullptr;
    };
    _phantom = &GetObject().Clone(GetObject().Parent(), isRenderer);
    _phantom->SetName(Name() + "Phantom");
    // A new ghost has new renderers, so the list starts afresh. It is filled nowhere else: a part
    // that is transparent now stays out of later fades too.
    _sprites.clear();
    // The hidden parts of a picture stay hidden.
    for (Renderer* sprite : _phantom->GetAllInChildren<Renderer>(Search::IncludeInactive))
        if (sprite->Alpha() > 0)
            _sprites.emplace_back(sprite);
}

void InstumentPhantom::PutAway() {
    _phantom->SetActive(false);
    // The parent comes before the pose, because the local values copied below are relative to the
    // original's parent.
    _phantom->SetParent(GetObject().Parent());
    Transform& ghost = _phantom->GetTransform();
    ghost.SetLocalPosition(GetTransform().LocalPosition());
    ghost.SetLocalScale(GetTransform().LocalScale());
    ghost.SetLocalRotation(GetTransform().LocalRotation());
    Fade(0, 0);
}

void InstumentPhantom::Fade(float alpha, float seconds) {
    for (Renderer* sprite : _sprites)
        SpriteRendererExtensions::SetAlpha(sprite, alpha, seconds);
}

} // namespace wisp
