/*
 * Declares the location menu's controller, which turns a chosen location into a level load, and
 * the installer that binds it for the scene.
 */
#pragma once

#include "engine/core/Component.h"
#include "framework/ids/LocationId.h"

namespace wisp {

class BaseEventsSender;
class ISessionService;
class LevelChanger;
class MenuChooseScroll;
class SoundManager;

class MenuChooseController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Leaves for that location's street.
    void SelectLocation(LocationId locationId);
    // Dereferences a required field, so call it only after the fields have been bound.
    MenuChooseScroll& ScrollableArea() const { return *_scrollableArea; }

private:
    void OnFirstFrame() override;

    // The pointers are filled through Describe and are not owned here.
    LevelChanger* _levelChanger = nullptr;
    ISessionService* _sessionService = nullptr;
    BaseEventsSender* _baseEventsSender = nullptr;
    SoundManager* _soundManager = nullptr;
    Handle<MenuChooseScroll> _scrollableArea;
};

class MenuChooseInstaller : public SceneInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Handle<MenuChooseController> _menuChooseController;
};

} // namespace wisp
