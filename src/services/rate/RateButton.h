#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class IContentService;
class IInternetConnection;
class IParentalControl;
class PopupManager;
class RateController;

namespace Common::Rate {

/// Starts the rate flow.
class RateButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

protected:
    void ButtonAction() override;
    virtual void ParentalControlSuccess() {}
    virtual void InternetSuccess() {}

    RateController* _rateController = nullptr;
};

} // namespace Common::Rate

/// The game's own, which only the Freemium flavour shows. It passes the gate and the internet check before
/// the rate flow does so again.
class RateButton : public Common::Rate::RateButton {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void ButtonAction() override;
    void CheckInternet();

    IInternetConnection* _internetConnection = nullptr;
    IParentalControl* _parentalControl = nullptr;
    PopupManager* _popupManager = nullptr;
    IContentService* _contentService = nullptr;
};

} // namespace wisp
