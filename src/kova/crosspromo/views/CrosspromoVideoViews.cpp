/*
 * Plays a cached video as a banner or as a rewarded ad. Show sets the file and schedules its
 * preparation, the player's prepared event starts the playback, and an error or the end of a
 * rewarded video leads to PlayerHide. The banner ignores the end of its video and lets its button
 * follow what can be seen. The rewarded view counts down to its close button; when it is left, it
 * either hides with false at once or opens the gift, whose closing hides it with true.
 */
#include "kova/crosspromo/views/CrosspromoVideoViews.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "framework/core/FileManager.h"
#include "framework/logging/IDebugService.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/ui/buttons/UniversalButton.h"
#include "framework/ui/dialogs/SystemDialogService.h"
#include "kova/crosspromo/views/CloseButtonScale.h"
#include "kova/crosspromo/views/CrosspromoAdsViewController.h"
#include "kova/crosspromo/views/CrosspromoGroupViews.h"

namespace wisp {

WISP_COMPONENT(CrosspromoBannerVideoView);
WISP_COMPONENT(CrosspromoRewardedVideoView);

namespace {

constexpr std::string_view LogTag = "DEBUG_ADS";
constexpr float PrepareDelay = 0.5f;
constexpr float ReleaseTimerSeconds = 5;
constexpr float DevelopmentTimerSeconds = 1;

} // namespace

void AbstractCrosspromoVideoView::Describe(Fields& fields) {
    AbstractAdTypeSingleView::Describe(fields);
    fields.Required("videoPlayer", _videoPlayer).Injected(_fileManager).Injected(_debugService);
}

void AbstractCrosspromoVideoView::OnActivate() {
    // The handlers for the prepared and ended events are virtual, and a member pointer still
    // reaches the override.
    Listen(_videoPlayer->OnPrepared, &AbstractCrosspromoVideoView::PrepareCompletedHandler);
    Listen(_videoPlayer->OnEnded, &AbstractCrosspromoVideoView::EndVideoHandler);
    Listen(_videoPlayer->OnError, &AbstractCrosspromoVideoView::ErrorVideoHandler);
}

void AbstractCrosspromoVideoView::Show(MediationNetwork network, std::string videoPath) {
    _currentVideoPath = std::move(videoPath);
    _videoPlayer->SetFile(_fileManager->GetFileFullPath(_currentVideoPath).value_or(""));
    // Stops a preparation that still waits from an earlier show, which would otherwise run for the
    // new file.
    _preparing.Stop();
    // In unscaled time, so a game that is slowed or stopped does not hold the video up.
    _preparing = AfterUnscaled(PrepareDelay, [this] { _videoPlayer->Prepare(); });
    // Last, as a listener of the show event may hide the view again, and that has to find the task
    // to stop.
    AbstractAdTypeSingleView::Show(network);
}

void AbstractCrosspromoVideoView::PrepareCompletedHandler() {
    _videoPlayer->Play();
}

void AbstractCrosspromoVideoView::EndVideoHandler() {
    _debugService->Log(LogTag, fmt::format("Kova {} video ended:", NameOf(_adType)), IDebugService::Red);
    // False means that the video was not broken off, so a rewarded one goes on to the gift.
    PlayerHide(false);
}

void AbstractCrosspromoVideoView::ErrorVideoHandler(const std::string& message) {
    _debugService->Log(LogTag, fmt::format("Kova {} video error: {}", NameOf(_adType), message),
                       IDebugService::Red);
    _fileManager->DeleteFile(_currentVideoPath);
    PlayerHide(false);
}

// Ends the playback only: the view stays active and no end is reported, which is left to Hide. The
// waiting task is stopped too, or it would prepare the player again after the stop. The argument
// matters only to the rewarded view.
void AbstractCrosspromoVideoView::PlayerHide(bool) {
    _preparing.Stop();
    _videoPlayer->Stop();
}

void CrosspromoBannerVideoView::Describe(Fields& fields) {
    AbstractCrosspromoVideoView::Describe(fields);
    fields.Required("button", _button);
}

void CrosspromoBannerVideoView::OnActivate() {
    AbstractCrosspromoVideoView::OnActivate();
    Listen(_button->OnAction, &CrosspromoBannerVideoView::Click);
    // Shuts the button from the start, until a video is prepared.
    RefreshPicture();
}

void CrosspromoBannerVideoView::Hide(bool success) {
    // Before the end is reported, as a listener may show the next video at once, and a later stop
    // would cut that one off.
    PlayerHide(false);
    AbstractCrosspromoVideoView::Hide(success);
}

void CrosspromoBannerVideoView::SetPause(bool paused) {
    // Remembered even while nothing plays, so a video that gets ready during a pause stays hidden
    // and its button shut.
    _isPaused = paused;
    RefreshPicture();
}

void CrosspromoBannerVideoView::PrepareCompletedHandler() {
    AbstractCrosspromoVideoView::PrepareCompletedHandler();
    // The button depends on the player being prepared, so it can open only from here on.
    RefreshPicture();
}

void CrosspromoBannerVideoView::PlayerHide(bool breakVideo) {
    AbstractCrosspromoVideoView::PlayerHide(breakVideo);
    RefreshPicture();
}

void CrosspromoBannerVideoView::RefreshPicture() {
    _videoPlayer->SetPictureHidden(_isPaused);
    // What cannot be seen must not take the touches meant for the game.
    _button->SetColliderState(_videoPlayer->IsPrepared() && !_isPaused);
}

void CrosspromoRewardedVideoView::Describe(Fields& fields) {
    AbstractCrosspromoVideoView::Describe(fields);
    fields.Required("closeVideoButton", _closeVideoButton)
        .Required("videoTimerLabel", _videoTimerLabel)
        .Injected(_application)
        .Injected(_systemDialogService)
        .Injected(_localizationController)
        .Injected(_monetizationController);
}

void CrosspromoRewardedVideoView::OnActivate() {
    AbstractCrosspromoVideoView::OnActivate();
    Listen(_closeVideoButton->OnAction, &CrosspromoRewardedVideoView::SkipRewardButtonClick);
    Listen(_application->OnPause, &CrosspromoRewardedVideoView::OnApplicationPause);
}

void CrosspromoRewardedVideoView::Show(MediationNetwork network, std::string videoPath, Sprite sprite,
                                       std::string description) {
    // Kept until the video ends, when PlayerHide passes both on to the gift.
    _sprite = std::move(sprite);
    _description = std::move(description);
    AbstractCrosspromoVideoView::Show(network, std::move(videoPath));
    _closeVideoButton->GetTransform().SetLocalScale(
        _monetizationController->TeacherApproved() ? TeacherApprovedCloseScale : 1);
    // After the base's show, which switches the back key off. In the teacher-approved mode the
    // timer is 0 and switches it on at once, which the other order would undo.
    StartVideoTimer(DefaultVideoTimer());
}

float CrosspromoRewardedVideoView::DefaultVideoTimer() const {
    if (_monetizationController->TeacherApproved())
        return 0;
    return _application->IsDevelopmentBuild() ? DevelopmentTimerSeconds : ReleaseTimerSeconds;
}

// Serves both the first start and the return from a pause. With 3 seconds left, the value runs
// from 3 to 0 in 3 seconds, so it is always the time that remains. At 0 or below no countdown
// starts and the way out is open.
void CrosspromoRewardedVideoView::StartVideoTimer(float seconds) {
    SetTimerValue(std::max(seconds, 0.0f));
    // Also kills a countdown that is still running, so two never write the value at once. It
    // follows SetTimerValue, whose digits would otherwise replace the X.
    SetTimerButtonState(seconds <= 0);
    if (seconds > 0)
        _timerTween = TweenValue(seconds, 0, seconds, [this](float left) { SetTimerValue(left); })
                          .Ease(Ease::Linear)
                          .OnComplete([this] { SetTimerButtonState(true); });
}

void CrosspromoRewardedVideoView::SetTimerValue(float seconds) {
    _currentTimerValue = seconds;
    // Rounded to the nearest second with two digits: 4.6 reads 05, and 0.4 already reads 00.
    _videoTimerLabel->SetText(fmt::format("{:02}", std::lround(seconds)));
}

// The close button and the back key change together, so the back key is no way round the
// countdown.
void CrosspromoRewardedVideoView::SetTimerButtonState(bool state) {
    _timerTween.Kill();
    _closeVideoButton->SetAvailability(state);
    _backButtonEnabled = state;
    if (state)
        _videoTimerLabel->SetText("X");
}

// Time spent away counts towards the wait. With 4 seconds left, 3 seconds away leave 1, and 10
// seconds away give -6, which opens the close button at once.
void CrosspromoRewardedVideoView::OnApplicationPause(bool paused) {
    if (paused)
        _appPauseStartTime = Time().Wall();
    else // A clock that was set back must not lengthen the wait.
        StartVideoTimer(_currentTimerValue -
                        static_cast<float>(std::max(Time().Wall() - _appPauseStartTime, 0.0)));
}

// Reached from the close button and from the back key. The video is not stopped here, so it can
// end while the dialog is up. Only the second button has an action; the first just lets the video
// go on.
void CrosspromoRewardedVideoView::SkipRewardButtonClick() {
    const auto text = [this](std::string_view key) { return _localizationController->GetText(key, true); };
    _systemDialogService->Show({
        .titleText = text("Common.Allert.Attention"),
        .bodyText = text("Common.Allert.CloseRewardDialog"),
        .buttons = {{text("Common.Continue")}, {text("Common.Close"), {this, [this] { PlayerHide(true); }}}},
    });
}

// Breaking off reports the end with false straight away. After an end or an error the gift opens
// instead, and success is reported only when the gift closes.
void CrosspromoRewardedVideoView::PlayerHide(bool breakVideo) {
    // The video may have ended behind the dialog.
    if (!IsShowed())
        return;
    AbstractCrosspromoVideoView::PlayerHide(breakVideo);
    // Needed here because Hide may come much later, after the gift. It also makes a second call
    // stop at the check above, so a late answer to the dialog cannot end the ad twice.
    GetObject().SetActive(false);
    // Taken out before Hide, whose listeners may show the next video and fill `_sprite` anew. When
    // the video was broken off, the picture is let go on return.
    Sprite icon = std::exchange(_sprite, {});
    if (breakVideo)
        return Hide(false);
    _canvas->IconGroupView().Show(std::move(icon), _description, {this, &CrosspromoRewardedVideoView::Click},
                                  {this, [this] { Hide(true); }});
}

} // namespace wisp
