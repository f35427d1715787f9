/*
 * Declares the buttons that open and close popups through the injected PopupManager.
 */
#pragma once

#include "framework/ids/PopupId.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class PopupManager;

// Asks for the popup whose id is authored on it, with no callback or arguments.
class PopupOpenButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

protected:
    void ButtonAction() override;

    PopupManager* _popupManager = nullptr;
    PopupId _popupId = PopupId::None;
};

/// Closes the top popup, if that agrees.
class PopupCloseButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

protected:
    void ButtonAction() override;

    PopupManager* _popupManager = nullptr;
};

} // namespace wisp
