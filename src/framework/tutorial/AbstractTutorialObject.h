#pragma once

#include "engine/core/Component.h"

namespace wisp {

class ITutorialObject;
class IVoiceManager;
class TutorialController;

struct TutorialVoiceSettings {
    /// Keys of the sound table.
    std::vector<std::string> voices;
    float voiceRepeatRate = 10;

    void Describe(Fields& fields);
};

/// A hint. It counts how long the ITutorialObject on its object has been left alone, and while shown it
/// repeats its voice lines. The TutorialController decides when it shows.
class AbstractTutorialObject : public Component {
public:
    Event<> OnShowTutorial;
    Event<> OnHideTutorial;

    void Describe(Fields& fields) override;

    bool IsShowed() const { return _isShowed; }
    Object& TutorialTarget() const { return GetObject(); }

    /// Whether its target can be acted on and, `withTimer`, has been left alone for long enough.
    virtual bool GetIsAvailable(bool withTimer) const;
    virtual void ShowTutorial();
    virtual void HideTutorial();
    virtual void PlayTutorialVoice();

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void FrameUpdate() override;

    TutorialController* _tutorialController = nullptr;
    Handle<ITutorialObject> _tutorialObject;

private:
    IVoiceManager* _voiceManager = nullptr;
    float _showDelayTime = 7;
    TutorialVoiceSettings _voiceSettings;
    float _timer = 0;
    std::string _previousTutorialVoice;
    Task _voiceRepeat;
    bool _isShowed = false;
};

/// A hint that is only spoken.
class VoiceTutorialObject : public AbstractTutorialObject {};

} // namespace wisp
