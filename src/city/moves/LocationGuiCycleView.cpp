/*
 * Fills one segment of the bar and keeps its value in the preferences. OnCreate shows the stored
 * value at once; SetValue stores a higher one and, on a return from an event, lets Grow animate
 * the bar after a delay.
 */
#include "city/moves/LocationGuiCycleView.h"

#include "city/moves/LocationGuiCyclesPanel.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/core/ISessionService.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "framework/util/StringExtensions.h"

namespace wisp {
namespace {

constexpr std::string_view CachedProgressBarValuePrefs = "CACHED_VALUE_{0}_{1}";
/// The bar's length in the space of its sparkles.
constexpr float SpriteSize = 1.04f;
/// Until the camera leaves the mended spot.
constexpr float GrowDelay = 2;

} // namespace

WISP_COMPONENT(LocationGuiCycleView);

void LocationGuiCycleView::Describe(Fields& fields) {
    fields.Required("linearProgressBar", _linearProgressBar)
        .Required("progressParticles", _progressParticles)
        .Required("circleParticles", _circleParticles)
        .Required("fullMark", _fullMark)
        .Required("id", _id)
        .Injected(_sessionService)
        .Injected(_preferences);
}

void LocationGuiCycleView::OnInjected() {
    const std::string location = ToUpper(NameOf(_sessionService->SelectedLocation()));
    // The key joins location and `_id`, so views with the same id in one location would share a
    // value.
    _cachedValue.emplace(*_preferences, fmt::format(CachedProgressBarValuePrefs, location, _id), 0.0f);
}

void LocationGuiCycleView::OnCreate() {
    _linearProgressBar->SetValueInstant(_cachedValue->Value());
}

void LocationGuiCycleView::FrameUpdate() {
    // Follows what the bar shows, not the stored value, which may already be ahead of it.
    _fullMark->SetActive(_linearProgressBar->VisualValue() >= 1);
}

void LocationGuiCycleView::SetValue(float value, bool returnFromEvent) {
    if (value <= _cachedValue->Value())
        return;
    // Stored before the delay, so leaving the scene meanwhile loses only the animation.
    _cachedValue->SetValue(value);
    if (returnFromEvent)
        After(GrowDelay, [this, value] { Grow(value); });
}

void LocationGuiCycleView::Grow(float value) {
    _linearProgressBar->SetValue(value);
    GetObject().GetInParents<LocationGuiCyclesPanel>()->StarAnim(GetTransform());
    // Puts the sparkles at the new end of the bar: 0.5 gives 0.52.
    _progressParticles->GetTransform().SetLocalX(value * SpriteSize);
    _progressParticles->Play();
    _circleParticles->Play();
}

} // namespace wisp
