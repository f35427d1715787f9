#pragma once

#include "engine/core/Component.h"

namespace wisp {

class IContentService;
class IVoiceManager;
class MenuChooseScroll;
class PopupManager;

/// Speaks a tip now and then. Its time stands still while a popup is open.
class StandartTipsVoiceController : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init();
    virtual void PlayTip();
    virtual void ResetTipTimer(bool isKeepOn);

private:
    void OnFirstFrame() override { Init(); }
    void FrameUpdate() override;

    /// The line of the location choice's focused page, if it has one.
    std::string_view PageLine() const;

    IContentService* _contentService = nullptr;
    PopupManager* _popupManager = nullptr;
    IVoiceManager* _voiceManager = nullptr;
    Handle<MenuChooseScroll> _menuChooseScroll;
    float _tickTime = 10;
    bool _timerEnabled = true;
    bool _startWithTip = true;
    std::vector<std::string> _tips;
    float _timer = 0;
    std::string _prevTip;
};

} // namespace wisp
