#pragma once

#include "engine/core/Service.h"
#include "framework/neighbours/IAskingParentalControl.h"

namespace wisp {

class IMonetizationController;

/// A gate that asks its question in the teacher-approved mode, and otherwise lets everything pass.
class AbstractParentalControl : public Service, public IAskingParentalControl {
public:
    void Describe(Fields& fields) override;

    bool IsShowed() const override { return _isShowed; }
    void ControlTransition(Callback<> transition, ParentalControlShowMode showMode) override;
    void TransitOnClose() override { _transitOnClose = _passed; }
    /// For an action that no grown-up needs to allow.
    void ControlTransitionOther(const Callback<>& transition) const { transition(); }

protected:
    void Result(bool passed);

private:
    /// Chooses a new question.
    virtual void PrepareToControl() = 0;
    void ShowParentalControl(ParentalControlShowMode showMode);
    void Close();

    IMonetizationController* _monetizationController = nullptr;
    IParentalControlShowMode* _popupShowMode = nullptr;
    IParentalControlShowMode* _kovaShowMode = nullptr;
    Callback<> _transition;
    bool _isShowed = false;
    bool _passed = false;
    bool _transitOnClose = false;
};

} // namespace wisp
