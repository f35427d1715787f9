/*
 * Fills three pages with shortcuts: to a level, to a popup and to a repair event. Each shortcut
 * first puts the session into a state that its target can use, then starts the load or shows the
 * popup, and finally closes the debug panel. The panel closes even when the request was refused.
 * The pages share the session service and the level changer through their base.
 */
#include "debug_panel/pages/NavigationModules.h"

#include "debug_panel/DebugPanel.h"
#include "engine/base/Log.h"
#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/PopupManager.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace wisp {

namespace {

// The order matters: EnsureLocation falls back on the first entry, and the gameplay page lists the
// streets in this order.
constexpr std::array Streets{LocationId::Avenue, LocationId::Suburb, LocationId::Docks};

} // namespace

WISP_COMPONENT(ScenesDebugModule);
WISP_COMPONENT(PopupsDebugModule);
WISP_COMPONENT(GameplayDebugModule);

void AbstractNavigationModule::Describe(Fields& fields) {
    AbstractDebugModule::Describe(fields);
    fields.Injected(_sessionService).Injected(_levelChanger);
}

// A selected location that is not in Streets counts as none and is replaced.
void AbstractNavigationModule::EnsureLocation() {
    if (std::ranges::count(Streets, _sessionService->SelectedLocation()) == 0)
        _sessionService->SetLocation(Streets.front());
}

void ScenesDebugModule::InitInner() {
    for (const LevelId level : EnumValues<LevelId>())
        CreateButton(std::string(NameOf(level)), [this, level] { Load(level); });
}

void ScenesDebugModule::Load(LevelId level) {
    if (level == LevelId::Locations || level == LevelId::Gameplay)
        EnsureLocation();
    // Gameplay needs an event. With none selected, the street and the event are set as a pair,
    // which overrides even a street chosen earlier. While another load is under way the session is
    // left as it is here.
    if (level == LevelId::Gameplay && _sessionService->SelectedEvent() == EventId::none &&
        !_levelChanger->IsLoadingStarted()) {
        _sessionService->SetLocation(LocationId::Avenue);
        _sessionService->SetEvent(EventId::Loc1Bellby);
    }
    _levelChanger->StartLoadLevel(level, false);
    _debugPanel->SetState(false);
}

void PopupsDebugModule::Describe(Fields& fields) {
    AbstractNavigationModule::Describe(fields);
    fields.Injected(_popupManager).Injected(_defaultParams).Authored("streetPopups", _streetPopups);
}

void PopupsDebugModule::InitInner() {
    // An id that the popup manager does not know gets no button.
    for (const PopupId popupId : EnumValues<PopupId>())
        if (_popupManager->IsPopupExist(popupId))
            CreateButton(std::string(NameOf(popupId)), [this, popupId] {
                Open(popupId);
            }).Rename(fmt::format("{} popup", NameOf(popupId)));
}

void PopupsDebugModule::Open(PopupId popupId) {
    // A popup in _streetPopups is refused with a warning in any level but Locations. Others open
    // anywhere, once a street is selected.
    if (std::ranges::count(_streetPopups, popupId) > 0 &&
        _levelChanger->CurrentLevel() != LevelId::Locations) {
        LogWarning("The popup {} opens only in a street", NameOf(popupId));
    } else {
        EnsureLocation();
        // Most ids need no entry here: a missing one means empty arguments.
        const auto params = _defaultParams->Params.find(popupId);
        _popupManager->ShowPopup(popupId, {},
                                 params == _defaultParams->Params.end() ? Arguments() : params->second);
    }
    _debugPanel->SetState(false);
}

void GameplayDebugModule::InitInner() {
    for (const LocationId street : Streets) {
        // Events are matched to streets by name alone. For a street whose value is 1 the prefix is
        // "Loc1", so Loc1Bellby is listed as "Bellby". An event whose name lacks the pattern
        // appears under no street.
        const std::string prefix = fmt::format("Loc{}", static_cast<int>(street));
        // "None" has an empty action, so picking it neither clears the session's event nor loads
        // anything.
        DebugOptions options{{"None", {}}};
        for (const EventId eventId : EnumValues<EventId>())
            if (const std::string_view name = NameOf(eventId); name.starts_with(prefix))
                options.push_back(
                    {std::string(name.substr(prefix.size())), [=, this] { SelectEvent(eventId, street); }});
        CreateSeparator(std::string(NameOf(street)));
        // Each street's starts on "None".
        CreateDropDown(std::move(options)).Rename(fmt::format("{} event", NameOf(street)));
    }
}

void GameplayDebugModule::SelectEvent(EventId eventId, LocationId locationId) {
    // A scene that is on its way counts on the session as it is.
    if (!_levelChanger->IsLoadingStarted()) {
        // Both values are set before the load starts, so that the scene finds the new pair.
        _sessionService->SetEvent(eventId);
        _sessionService->SetLocation(locationId);
        _levelChanger->StartLoadLevel(LevelId::Gameplay, true);
    }
    _debugPanel->SetState(false);
}

} // namespace wisp
