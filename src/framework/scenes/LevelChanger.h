#pragma once

#include "engine/core/Service.h"
#include "framework/ids/LevelId.h"

namespace wisp {

class LoadscreenManager;

/// Every change of scene goes through it.
class LevelChanger : public Service {
public:
    /// With the next scene, while the old one still stands.
    Event<LevelId> OnStartLoad;
    /// With the new scene, which the load screen may still cover.
    Event<LevelId> OnEndLoad;
    Event<> OnLoadScreenShow;
    /// After the change that raised OnLoadScreenShow, also when there is no load screen to lower.
    Event<> OnLoadScreenHide;

    void Describe(Fields& fields) override;

    /// A request made while another change runs is dropped.
    virtual void StartLoadLevel(LevelId level, bool withLoadScreen);
    /// Replaces the scene at the end of this frame, whatever else is under way.
    virtual void LoadLevel(LevelId level);

    /// A scene that is not named after a LevelId counts as the logo.
    LevelId CurrentLevel() const;
    LevelId PreviousScene() const { return _previousScene; }
    bool IsLoadingStarted() const { return _isLoadingStarted; }

protected:
    void OnInjected() override;
    virtual void OnLevelLoaded();

private:
    LoadscreenManager* _loadscreen = nullptr;
    LevelId _previousScene = LevelId::Logo;
    bool _isLoadingStarted = false;
    bool _isHideOwed = false;
};

} // namespace wisp
