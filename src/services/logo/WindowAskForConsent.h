#pragma once

#include "framework/ui/buttons/AbstractButton.h"
#include "services/logo/AbstractLogoWindow.h"

namespace wisp {

class IAskForConsent;

/// Asks for the consent that the ad layer lacks, and confirms the answer on a page with a ButtonAccept.
class WindowAskForConsent : public AbstractLogoWindow {
public:
    void Describe(Fields& fields) override;
    bool NeedToShow() const override;
    void ConsentGetResult(bool result);

private:
    using Page = std::vector<Handle<Object>>;

    void OnCreate() override { TurnTo(_startPage); }
    void TurnTo(const Page& page);

    IAskForConsent* _askForConsent = nullptr;
    Page _startPage;
    Page _agreePage;
    Page _disagreePage;
};

class ButtonConsentResult : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override { _window->ConsentGetResult(_result); }

    Handle<WindowAskForConsent> _window;
    bool _result = false;
};

} // namespace wisp
