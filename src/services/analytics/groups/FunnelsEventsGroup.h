#pragma once

#include "framework/ids/LevelId.h"
#include "services/analytics/groups/AbstractEventsGroup.h"

namespace wisp {

class AnalyticsEventsData;
class SavesService;

/// Follows the player from screen to screen. An empty id, and a scene that is no screen, are ignored.
class FunnelsEventsGroup : public AbstractEventsGroup {
public:
    Event<> OnChangeScreen;

    void Describe(Fields& fields) override;

    /// Empty until the first screen starts.
    const std::string& CurrentScreenId() const { return _currentScreenId; }
    void SetScreen(std::string_view screenId);

    void StartScreen(LevelId levelId) { StartScreen(ScreenOf(levelId)); }
    void StartScreen(std::string_view screenId);
    /// Makes it the current screen without an event.
    void ContinueScreen(LevelId levelId) { ContinueScreen(ScreenOf(levelId)); }
    void ContinueScreen(std::string_view screenId);

private:
    std::string GroupTitle() const override { return "Funnels"; }
    /// Once for each screen and number of completed cycles.
    virtual void LogScreenStart(const std::string& screenId);
    std::string_view ScreenOf(LevelId levelId) const;

    SavesService* _savesService = nullptr;
    AnalyticsEventsData* _eventsData = nullptr;
    std::string _currentScreenId;
};

} // namespace wisp
