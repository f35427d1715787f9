#pragma once

#include "engine/core/Service.h"
#include "framework/ids/LocationId.h"
#include "framework/ids/PopupId.h"

namespace wisp {

class ILocationService;
class IMonetizationController;
class ISessionService;
class LocationController;
class PopupManager;

/// Decides when the child moves on to another location, and carries the move out.
class LocationTransitionController : public Service {
public:
    static constexpr int EventsPerRound = 9;
    /// One location also offers a move after so many events; which one depends on the monetisation.
    static constexpr int EventsBeforeEarlyMove = 3;

    void Describe(Fields& fields) override;

    /// None when no move belongs to that count.
    LocationId TransitionLocation(LocationId from, int completedEvents) const;
    /// From the selected location, at its present count.
    LocationId TransitionLocation() const;
    /// A move is due, and has been neither taken nor declined at this count.
    bool IsTransitionRequired() const;

    /// Announces the target's super event first, if that is still to be played. Only a scene's first request
    /// counts.
    void MakeTransition();
    void MakeTransition(bool withPopup, PopupId popupId);

private:
    void Transition();
    void PopupCloseHandler(PopupId popupId);

    PopupManager* _popupManager = nullptr;
    ISessionService* _sessionService = nullptr;
    ILocationService* _locationService = nullptr;
    LocationController* _locationController = nullptr;
    IMonetizationController* _monetizationController = nullptr;
    bool _isMoving = false;
};

} // namespace wisp
