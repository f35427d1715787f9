#pragma once

#include "framework/ids/EventId.h"
#include "framework/ui/buttons/AbstractButton.h"
#include "framework/ui/popups/PopupScreenWindow.h"

namespace wisp {

class IAdvertismentBannerController;
class ILocationService;
class ISessionService;
class IVoiceManager;
class LocationController;
class PopupStartGameCyclePanel;

/// Shows who needs help in the cycle that has just begun.
class PopupStartGameCycle : public PopupScreenWindow {
public:
    void Describe(Fields& fields) override;

    /// Closes, and scrolls the street to that event.
    void EventClick(EventId eventId);

private:
    void OnShow(Callback<> callback) override;
    void OnHide(Callback<> callback) override;

    ILocationService* _locationService = nullptr;
    ISessionService* _sessionService = nullptr;
    LocationController* _locationController = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    IAdvertismentBannerController* _bannerController = nullptr;
    std::string _phoneAnswerVoice = "locations_newEvents";
    std::vector<Handle<PopupStartGameCyclePanel>> _panels;
};

/// One event's icon. It takes no touch until it has been seen for a moment.
class PopupStartGameCyclePanel : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    void Show(EventId eventId, float time);
    void Hide(float time);

private:
    void ButtonAction() override;

    ISessionService* _sessionService = nullptr;
    Handle<Object> _eventIconParent;
    EventId _eventId = EventId::none;
};

} // namespace wisp
