/*
 * Turns frames of holding into a share of time left that falls from 1 to 0, shown as fading dirt,
 * paling rust or swelling effects. Action counts down and passes the share to OnAction, which
 * calls Completed at its own threshold. Skip passes 0 and so ends by the same path.
 */
#include "repair/actions/HoldingAction.h"

#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "repair/panel/GameplayPanel.h"

#include <algorithm>

namespace wisp {
namespace {

constexpr float HighestEmissionRate = 100;
constexpr float RateLostPerFrame = 5;
constexpr float RateGainedPerFrame = 1;
constexpr float LastDirtSeconds = 0.1f;

void ChangeEmission(const Effects& effects, float change) {
    for (const auto& effect : effects)
        effect->SetEmissionRate(std::clamp(effect->EmissionRate() + change, 0.0f, HighestEmissionRate));
}

} // namespace

void HoldingAction::Describe(Fields& fields) {
    BaseInstrumentAction::Describe(fields);
    fields.Injected(_panel);
}

void HoldingAction::Action() {
    _cleaningTimer -= Time().Delta();
    OnAction(Clamp01(_cleaningTimer / _cleaningTime));
}

void HoldingAction::Completed() {
    _panel->InstrumentUsed(InstrumentId());
    StartAnim(0);
    // Qualified, because Action in this class is the countdown; the base version is what completes
    // the step.
    BaseInstrumentAction::Action();
}

CleaningAction::CleaningAction(wisp::InstrumentId instrumentId, ActionFeedback feedback, Sprites sprites,
                               Effects particlesToClean)
    : HoldingAction(instrumentId, std::move(feedback)), _spritesSprRenderers(std::move(sprites)),
      _particlesToClean(std::move(particlesToClean)) {}

void CleaningAction::OnAction(float value) {
    // With the usual 3 s, the threshold is reached after about 2.1 s of holding, as 0.9 / 3 is
    // 0.3.
    if (value > CleanEnough) {
        Fade(_spritesSprRenderers, value);
        // An effect at the highest rate, 100, is down to 0 after 20 such frames.
        ChangeEmission(_particlesToClean, -RateLostPerFrame);
    } else {
        Fade(_spritesSprRenderers, 0, LastDirtSeconds);
        Stop(_particlesToClean);
        Completed();
    }
}

void RustCleaningAction::SetBrokenLook() {
    CleaningAction::SetBrokenLook();
    Tint(1);
}

void RustCleaningAction::OnAction(float value) {
    const bool bright = value <= CleanEnough;
    Tint(bright ? 0 : value);
    if (bright)
        Completed();
}

void RustCleaningAction::Tint(float rust) {
    // Each sprite keeps its own alpha, so the tint does not disturb how far it is faded.
    for (const auto& sprite : _spritesSprRenderers)
        sprite->SetColor(Lerp(Color(), _color, rust).WithAlpha(sprite->Alpha()));
}

CreatingAction::CreatingAction(wisp::InstrumentId instrumentId, ActionFeedback feedback, Effects particles)
    : HoldingAction(instrumentId, std::move(feedback)), _particles(std::move(particles)) {}

void CreatingAction::OnAction(float value) {
    // Unlike cleaning, this has no early finish: the whole time must be held.
    if (value > 0)
        ChangeEmission(_particles, RateGainedPerFrame);
    else
        Completed();
}

} // namespace wisp
