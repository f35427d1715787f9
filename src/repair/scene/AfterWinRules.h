#pragma once

#include "engine/core/Component.h"
#include "framework/ids/PopupId.h"

namespace wisp {

class Application;
class IAdsServices;
class IBigIconController;
class ILocationService;
class IRateController;
class ISessionService;
class PopupManager;
class PushController;

/// Leads from the win popup back to the street, now and then by way of a prompt for the parents.
class AfterWinRules : public Component {
public:
    void Describe(Fields& fields) override;

    /// The win popup has closed.
    void Apply();

private:
    /// None when no prompt is due after this many regular wins.
    PopupId PromptAfter(int wins) const;
    bool IsRateDue(int wins) const;

    Application* _application = nullptr;
    ISessionService* _sessionService = nullptr;
    ILocationService* _locationService = nullptr;
    PopupManager* _popupManager = nullptr;
    IRateController* _rateController = nullptr;
    PushController* _pushController = nullptr;
    IBigIconController* _bigIconController = nullptr;
    IAdsServices* _adsServices = nullptr;
};

} // namespace wisp
