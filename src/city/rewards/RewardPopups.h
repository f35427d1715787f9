#pragma once

#include "framework/ui/popups/PopupScreenWindow.h"

namespace wisp {

class ISessionService;
class IVoiceManager;
class RewardsController;
class WispEventsSender;

namespace GameSettings {
class Settings;
}

/// Shows a picture of what has been won, and a while later the button that accepts it.
class AbstractPopupReward : public PopupScreenWindow {
public:
    void Describe(Fields& fields) override;

protected:
    /// Answers the template of its picture. Runs once, however often the popup is uncovered.
    virtual std::string TakeReward() = 0;

    ISessionService* _sessionService = nullptr;

private:
    void OnShow(Callback<> callback) override;

    void ShowButton();

    Handle<Object> _rewardIconParent;
    Handle<Transform> _button;
};

/// The decoration that waits to be presented, or else any.
class PopupReward : public AbstractPopupReward {
public:
    void Describe(Fields& fields) override;

private:
    std::string TakeReward() override;

    WispEventsSender* _wispEventsSender = nullptr;
    RewardsController* _rewardsController = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    GameSettings::Settings* _tuning = nullptr;
};

/// The session's ornament.
class PopupNewYearReward : public AbstractPopupReward {
private:
    std::string TakeReward() override;
};

} // namespace wisp
