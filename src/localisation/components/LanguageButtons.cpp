/*
 * Lets the player change the language, through single buttons or through a picker that unfolds its
 * buttons into a grid. A tapped cell hands its code to the picker, which folds the grid and then
 * applies the choice. Both ways end in Choose, which marks the change as manual. The controller's
 * event then brings the look of the active buttons up to date.
 */
#include "localisation/components/LanguageButtons.h"

#include "engine/core/Core.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/ui/sprites/UniversalSprite.h"

namespace wisp {
namespace {

constexpr int GridRows = 3;
constexpr float GridDepth = -1;
constexpr float PickedDepth = -0.5f;
constexpr float RestDepth = -0.1f;

void Choose(ILocalizationController& localization, const std::string& code) {
    // Choosing the current language again makes no call, so it doesn't count as a manual change.
    if (code != localization.CurrentLanguageCode())
        localization.LocalizationChange(code, true);
}

} // namespace

WISP_COMPONENT(LocalizationChangerButton);
WISP_COMPONENT(LocalizationPickButton);
WISP_COMPONENT(LocalizationDeployedButton);

void LocalizationChangerButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_localizationController)
        .Required("localizationCode", _localizationCode)
        .Authored("stateSprite", _stateSprite)
        .Authored("activeColor", _activeColor)
        .Authored("inactiveColor", _inactiveColor)
        .Authored("activeStateObjects", _activeStateObjects)
        .Authored("inativeStateObjects", _inativeStateObjects);
}

void LocalizationChangerButton::OnActivate() {
    AbstractButton::OnActivate();
    Listen(_localizationController->OnLocalizationChange, &LocalizationChangerButton::OnLocalizationChanged);
    // The event tells only of later changes, so the present state is set here.
    OnLocalizationChanged(_localizationController->CurrentLanguageCode());
}

void LocalizationChangerButton::ButtonAction() {
    Choose(*_localizationController, _localizationCode);
}

void LocalizationChangerButton::OnLocalizationChanged(const std::string& languageCode) {
    const bool active = languageCode == _localizationCode;
    // The sprite is optional, unlike the language code, so it may be absent.
    if (_stateSprite)
        _stateSprite->SetColor(active ? _activeColor : _inactiveColor);
    for (Object* object : _activeStateObjects)
        object->SetActive(active);
    for (Object* object : _inativeStateObjects)
        object->SetActive(!active);
}

void LocalizationPickButton::Describe(Fields& fields) {
    LocalizationChangerButton::Describe(fields);
    fields.Required("deployedButton", _deployedButton);
}

void LocalizationPickButton::ButtonAction() {
    // The order matters. RestorePositions resets the depth of every button, this one included, so
    // its own depth is set afterwards. Pick comes last, because folding keeps the depth that a
    // button has at that moment.
    _deployedButton->RestorePositions();
    GetTransform().SetLocalZ(PickedDepth);
    _deployedButton->Pick(LocalizationCode());
}

Tween LocalizationPickButton::Slide(Vec3 to) {
    // Ends a slide that is still under way, as when the grid is folded before it has fully opened,
    // so that two don't pull at the same position.
    KillTweens();
    // The speed is fixed rather than the time: 3 units take 0.2 seconds.
    return MoveLocalTo(to, ShowingSpeed).SpeedBased();
}

void LocalizationPickButton::Show(float x, float y, float z) {
    // Taps are accepted only on arrival, not on the way.
    Slide({x, y, z}).OnComplete([this] { SetColliderState(true); });
}

void LocalizationPickButton::Show(float y) {
    const Vec3 here = GetTransform().LocalPosition();
    Show(here.x, y, here.z);
}

void LocalizationPickButton::Hide() {
    SetColliderState(false);
    // Clears only the height: (2.3, -4.6, -1) slides to (2.3, 0, -1).
    Slide(GetTransform().LocalPosition() * Vec3(1, 0, 1));
}

void LocalizationPickButton::HidetoZero() {
    SetColliderState(false);
    // Goes back under the picker, at the depth it has now.
    Slide({0, 0, GetTransform().LocalPosition().z});
}

void LocalizationDeployedButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_localizationController)
        .Authored("offsetPosY", _offsetPosY)
        .Required("buttons", _buttons)
        .Authored("authorLabels", _authorLabels);
}

void LocalizationDeployedButton::Deploy() {
    // Rebuilt at each unfolding, because the language left out may have changed since the last
    // one.
    _showedButtons.clear();
    for (LocalizationPickButton* button : _buttons) {
        // The current language takes no cell, so the others close up without a gap.
        if (button->LocalizationCode() == _localizationController->CurrentLanguageCode())
            continue;
        _showedButtons.emplace_back(button);
        // Cell 0 is the picker itself.
        const auto [column, row] = std::div(static_cast<int>(_showedButtons.size()), GridRows);
        // With a step of -2.3, the first button goes to (0, -2.3), the second to (0, -4.6), and
        // the third opens the next column at (2.3, 0).
        button->Show(_offsetPosY * static_cast<float>(-column), _offsetPosY * static_cast<float>(row),
                     GridDepth);
    }
    SetDeployed(true);
}

void LocalizationDeployedButton::Undeploy() {
    for (LocalizationPickButton* button : _showedButtons)
        button->HidetoZero();
    SetDeployed(false);
}

void LocalizationDeployedButton::SetDeployed(bool deployed) {
    // Switched at once and not when the slides end, so a tap in mid-slide already reverses the
    // direction.
    _deployed = deployed;
    for (Object* label : _authorLabels)
        label->SetActive(!deployed);
}

void LocalizationDeployedButton::Pick(const std::string& code) {
    // Folds even when the current language was picked, in which case Choose does nothing.
    Undeploy();
    Choose(*_localizationController, code);
}

void LocalizationDeployedButton::RestorePositions() {
    // Goes through all buttons and not only the shown ones, so none keeps the depth of an earlier
    // pick.
    for (LocalizationPickButton* button : _buttons)
        button->GetTransform().SetLocalZ(RestDepth);
}

} // namespace wisp
