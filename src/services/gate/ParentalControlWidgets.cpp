/*
 * Connects the gate's question and answers to the screen. Digit and canvas buttons send numbers to
 * the gate through PickNumber, and its result event comes back to the label, the digit buttons and
 * the transition button. The label then reads the question again, the digits are freed or locked,
 * and the transition button opens or stays shut. The buttons' gate pointer may be null, so each
 * use of it is guarded.
 */
#include "services/gate/ParentalControlWidgets.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "framework/neighbours/IAskingParentalControl.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {

namespace {

// Serves the paired object lists below, of which one is shown while the other is hidden.
void SetActive(const std::vector<Handle<Object>>& objects, bool active) {
    for (Object* object : objects)
        object->SetActive(active);
}

} // namespace

WISP_COMPONENT(ParentalControlQuestionLabel);
WISP_COMPONENT(NumericParentalControlButton);
WISP_COMPONENT(ParentalControlTransitionButton);
WISP_COMPONENT(MathParentalControlCanvasButton);

void ParentalControlQuestionLabel::Describe(Fields& fields) {
    // Unlike the buttons, the label needs only the general gate interface, which the installer
    // binds for every gate.
    fields.Required("label", _label).Injected(_parentalControl);
}

void ParentalControlQuestionLabel::OnActivate() {
    Listen(_parentalControl->OnParentalControlResult, &ParentalControlQuestionLabel::Refresh);
    // The event comes only with a result, so the first question has to be fetched here.
    Refresh();
}

void ParentalControlQuestionLabel::Refresh() {
    _label->SetText(_parentalControl->Question());
}

void NumericParentalControlButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("number", _number)
        .Authored("unpickedObjects", _unpickedObjects)
        .Authored("pickedObjects", _pickedObjects)
        .InjectedIfBound(_parentalControl);
}

void NumericParentalControlButton::OnActivate() {
    AbstractButton::OnActivate();
    if (_parentalControl)
        Listen(_parentalControl->OnParentalControlResult, &NumericParentalControlButton::OnResult);
}

void NumericParentalControlButton::ButtonAction() {
    if (!_parentalControl)
        return;
    // The button is marked first because PickNumber may report a wrong attempt before it returns.
    // OnResult then frees the button, and marking it afterwards would leave it picked in the new
    // attempt.
    SetPicked(true);
    _parentalControl->PickNumber(_number);
}

// Runs on every digit button, whether it was picked or not: a pass locks them all, and a failure
// makes them all ready for the next attempt.
void NumericParentalControlButton::OnResult(bool passed) {
    if (passed)
        SetColliderState(false);
    else
        SetPicked(false);
}

void NumericParentalControlButton::SetPicked(bool picked) {
    SetColliderState(!picked);
    SetActive(_pickedObjects, picked);
    SetActive(_unpickedObjects, !picked);
}

void ParentalControlTransitionButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("unlockedObjects", _unlockedObjects)
        .Authored("lockedObjects", _lockedObjects)
        .InjectedIfBound(_parentalControl)
        .Injected(_popupManager);
}

void ParentalControlTransitionButton::OnCreate() {
    AbstractButton::OnCreate();
    // Starts locked, whatever state the objects were authored in.
    SetUnlocked(false);
}

void ParentalControlTransitionButton::OnActivate() {
    AbstractButton::OnActivate();
    if (_parentalControl)
        Listen(_parentalControl->OnParentalControlResult, &ParentalControlTransitionButton::SetUnlocked);
}

void ParentalControlTransitionButton::ButtonAction() {
    // The transition is passed as a callback to the closing of the popup instead of being run
    // here.
    if (_parentalControl)
        _popupManager->ClosePopup({this, [this] { _parentalControl->TransitOnClose(); }});
}

// Takes the result event's flag as it comes, so a wrong answer puts the locked look back.
void ParentalControlTransitionButton::SetUnlocked(bool unlocked) {
    SetColliderState(unlocked);
    SetActive(_unlockedObjects, unlocked);
    SetActive(_lockedObjects, !unlocked);
}

void MathParentalControlCanvasButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    // Looks under MathId alone, so a gate that asks for digits leaves this button without effect.
    fields.Required("answer", _answer).InjectedIfBound(_parentalControl, IAskingParentalControl::MathId);
}

void MathParentalControlCanvasButton::ButtonAction() {
    if (_parentalControl)
        _parentalControl->PickNumber(_answer);
}

} // namespace wisp
