#pragma once

#include "framework/ui/popups/PopupScreenWindow.h"

namespace wisp {

class FadeGroup;
class ILocationService;
class IVoiceManager;
class PopupManager;
class Renderer;

/// A window that pops up, tells what has happened, and then offers one pulsing button to begin.
class AbstractPopupSuperEvent : public PopupScreenWindow {
public:
    void Describe(Fields& fields) override;

    /// Opening a super event leaves the cycle as it is, so there is nothing to correct.
    void CorrectCycle() {}

protected:
    void OnCreate() override;
    void OnShow(Callback<> callback) override;

    /// The button comes when this has ended.
    virtual Routine TellStory() = 0;

    IVoiceManager* _voiceManager = nullptr;

private:
    Routine Present();

    Handle<Transform> _button;
    // Of the button's pulse.
    float _scale = 1.05f;
    float _time = 1;
    Task _presentation;
};

class PopupSuperEventCat : public AbstractPopupSuperEvent {
public:
    void Describe(Fields& fields) override;

private:
    Routine TellStory() override;

    // Given to the popup, though its story needs neither.
    ILocationService* _locationService = nullptr;
    PopupManager* _popupManager = nullptr;
    Handle<FadeGroup> _cat;
    Handle<Renderer> _catContour;
};

class PopupSuperEventFire : public AbstractPopupSuperEvent {
public:
    void Describe(Fields& fields) override;

private:
    Routine TellStory() override;

    Handle<Renderer> _fire;
};

class PopupSuperEventStorm : public AbstractPopupSuperEvent {
private:
    void OnShow(Callback<> callback) override;
    Routine TellStory() override;
};

} // namespace wisp
