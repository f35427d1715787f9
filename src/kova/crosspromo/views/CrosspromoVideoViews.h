#pragma once

#include "engine/graphics/Sprite.h"
#include "kova/crosspromo/views/AbstractAdView.h"

namespace wisp {

class Application;
class FileManager;
class IDebugService;
class ILocalizationController;
class IMonetizationController;
class ISystemDialogService;
class Label;
class UniversalButton;
class VideoPlayer;

/// Plays a video from the cache. One that cannot be played is deleted, and counts as having ended.
class AbstractCrosspromoVideoView : public AbstractAdTypeSingleView {
public:
    void Describe(Fields& fields) override;

    /// The path is relative to the cache folder.
    void Show(MediationNetwork network, std::string videoPath);

protected:
    using AbstractAdTypeSingleView::AbstractAdTypeSingleView;

    void OnActivate() override;
    virtual void PrepareCompletedHandler();
    virtual void EndVideoHandler();
    virtual void PlayerHide(bool breakVideo);

    Handle<VideoPlayer> _videoPlayer;

private:
    void ErrorVideoHandler(const std::string& message);

    FileManager* _fileManager = nullptr;
    IDebugService* _debugService = nullptr;
    std::string _currentVideoPath;
    Task _preparing;
};

class CrosspromoBannerVideoView : public AbstractCrosspromoVideoView {
public:
    CrosspromoBannerVideoView() : AbstractCrosspromoVideoView(AdType::Banner) {}

    void Describe(Fields& fields) override;

    void Hide(bool success) override;
    /// A paused video plays on unseen.
    void SetPause(bool paused);

private:
    void OnActivate() override;
    void PrepareCompletedHandler() override;
    void EndVideoHandler() override {}
    void PlayerHide(bool breakVideo) override;
    void RefreshPicture();

    Handle<UniversalButton> _button;
    bool _isPaused = false;
};

/// A video with a countdown to its close button. Watched to its end it leads to the gift, and closing that
/// pays the reward.
class CrosspromoRewardedVideoView : public AbstractCrosspromoVideoView {
public:
    CrosspromoRewardedVideoView() : AbstractCrosspromoVideoView(AdType::Rewarded) {}

    void Describe(Fields& fields) override;

    /// The icon and the description are for the gift.
    void Show(MediationNetwork network, std::string videoPath, Sprite sprite, std::string description);
    /// Asks whether to leave without the reward.
    void SkipRewardButtonClick();

private:
    void OnActivate() override;
    void OnDeactivate() override { _timerTween.Kill(); }
    void BackButtonAction() override { SkipRewardButtonClick(); }
    void PlayerHide(bool breakVideo) override;

    float DefaultVideoTimer() const;
    void StartVideoTimer(float seconds);
    void SetTimerValue(float seconds);
    void SetTimerButtonState(bool state);
    void OnApplicationPause(bool paused);

    Handle<UniversalButton> _closeVideoButton;
    Handle<Label> _videoTimerLabel;
    Application* _application = nullptr;
    ISystemDialogService* _systemDialogService = nullptr;
    ILocalizationController* _localizationController = nullptr;
    IMonetizationController* _monetizationController = nullptr;
    Tween _timerTween;
    float _currentTimerValue = 0;
    double _appPauseStartTime = 0;
    Sprite _sprite;
    std::string _description;
};

} // namespace wisp
