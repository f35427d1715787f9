/*
 * Declares the reminder prompt and its two answers, whose shared base injects the analytics sender
 * and the push controller.
 */
#pragma once

#include "framework/ui/popups/PopupButtons.h"
#include "framework/ui/popups/PopupScreenWindow.h"

namespace wisp {

class BaseEventsSender;
class IVoiceManager;
class PushController;

/// Asks whether the game may send reminders.
class PopupPush : public PopupScreenWindow {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(Callback<> callback) override;

    IVoiceManager* _voiceManager = nullptr;
};

// Adds no action of its own, so a subclass that overrides ButtonAction has to call
// PopupCloseButton's version to keep the inherited behaviour.
class AbstractPushRequestButton : public PopupCloseButton {
public:
    void Describe(Fields& fields) override;

protected:
    BaseEventsSender* _eventsSender = nullptr;
    PushController* _pushController = nullptr;
};

class SubmitPushRequestButton : public AbstractPushRequestButton {
    void OnFirstFrame() override;
    void ButtonAction() override;
};

class RefusalPushRequestButton : public AbstractPushRequestButton {
    void ButtonAction() override;
};

} // namespace wisp
