#pragma once

#include "debug_panel/AbstractDebugModule.h"
#include "framework/ids/EventId.h"
#include "framework/ids/LevelId.h"
#include "framework/ids/LocationId.h"
#include "framework/ids/PopupId.h"

#include <map>

namespace wisp {

class ISessionService;
class LevelChanger;
class PopupManager;

/// A page that jumps into the game, past the steps that would have chosen a street and an event.
class AbstractNavigationModule : public AbstractDebugModule {
public:
    void Describe(Fields& fields) override;

protected:
    /// Chooses the first street, unless one is chosen.
    void EnsureLocation();

    ISessionService* _sessionService = nullptr;
    LevelChanger* _levelChanger = nullptr;
};

class ScenesDebugModule : public AbstractNavigationModule {
public:
    std::string ModuleName() const override { return "Scenes"; }

private:
    void InitInner() override;
    void Load(LevelId level);
};

/// The arguments with which the popups page opens a popup, where it is to have any.
struct PopupsDefaultParams {
    std::map<PopupId, Arguments> Params;
};

class PopupsDebugModule : public AbstractNavigationModule {
public:
    void Describe(Fields& fields) override;
    std::string ModuleName() const override { return "Popups"; }

private:
    void InitInner() override;
    void Open(PopupId popupId);

    PopupManager* _popupManager = nullptr;
    PopupsDefaultParams* _defaultParams = nullptr;
    /// Those that need the services of a street, and are refused elsewhere.
    std::vector<PopupId> _streetPopups;
};

/// Starts any repair event.
class GameplayDebugModule : public AbstractNavigationModule {
public:
    std::string ModuleName() const override { return "Gameplay"; }

private:
    void InitInner() override;
    void SelectEvent(EventId eventId, LocationId locationId);
};

} // namespace wisp
