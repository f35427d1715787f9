/*
 * Declares the popup way of showing the gate, which keeps the caller's callback from Show until
 * the popup is gone.
 */
#pragma once

#include "engine/core/Service.h"
#include "framework/ids/PopupId.h"
#include "framework/neighbours/IAskingParentalControl.h"

namespace wisp {

class LevelChanger;
class PopupManager;

/// Shows the gate as a popup.
class PopupParentalControl : public Service, public IParentalControlShowMode {
public:
    void Describe(Fields& fields) override;
    void Show(Callback<> closeCallback) override;

private:
    void OnInjected() override;
    void OnPopupClose(PopupId popupId);
    void ReportClosed();

    PopupManager* _popupManager = nullptr;
    LevelChanger* _levelChanger = nullptr;
    // Set by Show and emptied by ReportClosed; another Show in between replaces it.
    Callback<> _closeCallback;
};

} // namespace wisp
