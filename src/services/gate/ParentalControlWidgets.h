#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class IAskingParentalControl;
class IParentalControl;
class Label;
class PopupManager;

// The buttons do nothing while the installed gate is one that asks no question.

class ParentalControlQuestionLabel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void Refresh();

    IParentalControl* _parentalControl = nullptr;
    Handle<Label> _label;
};

/// A digit, which can be picked once in an attempt.
class NumericParentalControlButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void ButtonAction() override;
    void OnResult(bool passed);
    void SetPicked(bool picked);

    IAskingParentalControl* _parentalControl = nullptr;
    int _number = 0;
    std::vector<Handle<Object>> _unpickedObjects;
    std::vector<Handle<Object>> _pickedObjects;
};

/// Locked until the answer is right; then it closes the gate's popup and lets the action through.
class ParentalControlTransitionButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnActivate() override;
    void ButtonAction() override;
    void SetUnlocked(bool unlocked);

    IAskingParentalControl* _parentalControl = nullptr;
    PopupManager* _popupManager = nullptr;
    std::vector<Handle<Object>> _unlockedObjects;
    std::vector<Handle<Object>> _lockedObjects;
};

/// An answer on the cross-promotion canvas's gate panel.
class MathParentalControlCanvasButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override;

    IAskingParentalControl* _parentalControl = nullptr;
    int _answer = 0;
};

} // namespace wisp
