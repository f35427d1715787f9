#pragma once

#include "framework/ids/LocationId.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class ILocationService;
class ISessionService;
class LevelChanger;
class LocationTransitionController;
class WispEventsSender;

/// The signpost that takes the child to the next location.
class LocationGuiNextLocationPanel : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    /// Does nothing unless a move is due.
    void SelectLocation();

private:
    void ButtonAction() override { SelectLocation(); }

    LocationTransitionController* _transitionController = nullptr;
    ILocationService* _locationService = nullptr;
    WispEventsSender* _wispEventsSender = nullptr;
    ISessionService* _sessionService = nullptr;
    LevelChanger* _levelChanger = nullptr;
    /// Where the signpost points. The move itself goes where the transition controller decides.
    LocationId _locationId = LocationId::None;
};

/// Makes that signpost call for attention.
class LocationGuiNextLocAnimation : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Transform> _char;
    Handle<Transform> _text;
    Handle<Transform> _fireIcon;
    Handle<Transform> _fireIconParent;
};

} // namespace wisp
