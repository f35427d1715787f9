#include "services/gate/AbstractParentalControl.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IMonetizationController.h"

namespace wisp {

void AbstractParentalControl::Describe(Fields& fields) {
    fields.Injected(_monetizationController)
        .Injected(_popupShowMode, NameOf(ParentalControlShowMode::Popup))
        .InjectedIfBound(_kovaShowMode, NameOf(ParentalControlShowMode::Kova));
}

void AbstractParentalControl::ControlTransition(Callback<> transition, ParentalControlShowMode showMode) {
    if (!_monetizationController->TeacherApproved())
        return transition();
    _transition = std::move(transition);
    _passed = _transitOnClose = false;
    PrepareToControl();
    ShowParentalControl(showMode);
}

void AbstractParentalControl::Result(bool passed) {
    _passed = passed;
    OnParentalControlResult(passed);
}

void AbstractParentalControl::ShowParentalControl(ParentalControlShowMode showMode) {
    const bool onCanvas = showMode == ParentalControlShowMode::Kova && _kovaShowMode;
    _isShowed = true;
    (onCanvas ? _kovaShowMode : _popupShowMode)->Show({this, &AbstractParentalControl::Close});
    // A view that cannot ask this gate's question has closed already.
    if (_isShowed)
        OnShow();
}

void AbstractParentalControl::Close() {
    _isShowed = false;
    OnHide();
    // Last, so that an action which closes a popup reaches the one that it came from.
    if (std::exchange(_transitOnClose, false))
        _transition();
}

} // namespace wisp
