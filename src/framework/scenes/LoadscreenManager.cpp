/*
 * Covers a change of scene with an object that it switches on and off. Show raises the screen at
 * once and calls back after the show time; Hide waits first, then lowers the screen and calls
 * back. Both waits are routines that the subclass extends with its characters and arrows before
 * handing on to the base.
 */
#include "framework/scenes/LoadscreenManager.h"

#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

#include <algorithm>

namespace wisp {
namespace {

constexpr float ArrowFadeSeconds = 0.1f;
constexpr float ArrowStepSeconds = 0.075f;

} // namespace

WISP_COMPONENT(LoadscreenManager);
WISP_COMPONENT(TarnLoadscreenManager);

void LoadscreenManager::Describe(Fields& fields) {
    fields.Authored("loadScreenShowTime", _loadScreenShowTime)
        .Authored("loadScreenHideTime", _loadScreenHideTime)
        .Required("screen", _screen)
        .Authored("requiredShowTimeEnabled", _requiredShowTimeEnabled);
}

void LoadscreenManager::OnCreate() {
    // A screen authored as active counts as showed from the start, so the first scene load lowers
    // it.
    SetIsLoadScreenShowed(_screen->IsActiveSelf());
}

float LoadscreenManager::Show(LevelId levelForLoad, Callback<> callback) {
    // A hide still waiting would otherwise lower the screen in the middle of the new change; once
    // stopped, it never runs its callback.
    _hiding.Stop();
    _startShowTime = Time().Wall();
    SetIsLoadScreenShowed(true);
    Start(ShowRoutine(levelForLoad, std::move(callback)));
    return _loadScreenShowTime;
}

float LoadscreenManager::Hide(Callback<> callback) {
    // The wall clock may have been set back since the screen rose.
    const float shown =
        std::clamp(static_cast<float>(Time().Wall() - _startShowTime), 0.0f, RequiredShowTimeInSeconds);
    // With the required time on, a screen shown for 0.5 seconds waits 2 - 0.5 = 1.5 more, and one
    // shown for 3 is clamped to 2 and waits 0.
    const float wait = _requiredShowTimeEnabled ? RequiredShowTimeInSeconds - shown : _loadScreenHideTime;
    _hiding.Stop();
    _hiding = Start(HideRoutine(std::move(callback), wait));
    return wait;
}

void LoadscreenManager::SetIsLoadScreenShowed(bool showed) {
    _isLoadScreenShowed = showed;
    _screen->SetActive(showed);
}

Routine LoadscreenManager::ShowRoutine(LevelId, Callback<> callback) {
    co_await Seconds(_loadScreenShowTime);
    callback();
}

Routine LoadscreenManager::HideRoutine(Callback<> callback, float waitTime) {
    co_await Seconds(waitTime);
    SetIsLoadScreenShowed(false);
    callback();
}

void TarnLoadscreenManager::Describe(Fields& fields) {
    LoadscreenManager::Describe(fields);
    fields.Authored("chars", _chars).Authored("arrows", _arrows);
}

Routine TarnLoadscreenManager::ShowRoutine(LevelId nextLevel, Callback<> callback) {
    SwitchCharacter();
    co_await LoadscreenManager::ShowRoutine(nextLevel, callback);
}

Routine TarnLoadscreenManager::HideRoutine(Callback<> callback, float waitTime) {
    FadeArrows(1);
    co_await Seconds(ArrowStepSeconds);
    FadeArrows(0);
    // The step already waited is taken off, so a wait of 0.1 stays 0.1 in all: 0.075 here and
    // 0.025 in the base.
    co_await LoadscreenManager::HideRoutine(callback, waitTime - ArrowStepSeconds);
}

void TarnLoadscreenManager::SwitchCharacter() {
    if (_chars.empty())
        return;
    if (_currentChar)
        _currentChar->SetActive(false);
    _currentChar = _chars[_currentId];
    _currentChar->SetActive(true);
    _currentId = (_currentId + 1) % _chars.size();
}

void TarnLoadscreenManager::FadeArrows(float alpha) {
    float delay = 0;
    for (SpriteRenderer* arrow : _arrows) {
        // The first three arrows start at 0, 0.075 and 0.15 seconds, and as each fade takes 0.1,
        // neighbours overlap.
        SpriteRendererExtensions::SetAlpha(arrow, alpha, ArrowFadeSeconds).Delay(delay);
        delay += ArrowStepSeconds;
    }
}

} // namespace wisp
