#pragma once

#include "engine/graphics/Camera.h"
#include "framework/ui/popups/PopupData.h"

namespace wisp {

class CameraAnchor;
class DeviceInfo;
class IMonetizationController;
class PopupManager;
class SavesService;

WISP_ENUM(PopupType, window, fullscreen);

struct PopupScreenSettings {
    void Describe(Fields& fields);

    PopupType popupType = PopupType::window;
    CameraFit cameraFit = CameraFit::Height;
    /// For screens of 2:1 and wider.
    CameraFit cameraFit2x1 = CameraFit::Height;
};

/// The root of a popup's template. It holds its close button back for a while, so that a small child does
/// not close it unseen. Only the PopupManager shows and hides it.
class AbstractPopupScreen : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const wisp::PopupData& popupData, Callback<> callback);
    void Hide(Callback<> callback);
    /// Calls back if the popup agrees to close.
    virtual void TryToClose(Callback<> callback);

    virtual void CloseButtonPrepair();
    virtual void CloseButtonInitStartState();
    virtual void CloseButtonShow();

    const PopupScreenSettings& Settings() const { return _settings; }
    const wisp::PopupData& PopupData() const { return _popupData; }
    /// From the start of a show to the end of a hide.
    bool IsShown() const { return _isShown; }
    bool IsHiding() const { return _isHiding; }
    bool IsAvailableToClose() const { return _isAvailableToClose; }
    void SetIsAvailableToClose(bool available) { _isAvailableToClose = available; }

protected:
    /// Each calls back when its animation has ended. A hide may begin before the show has ended.
    virtual void OnShow(Callback<> callback) = 0;
    virtual void OnHide(Callback<> callback) = 0;

    Vec2 GetCloseButtonShowScale() const;
    /// Takes the close button away, and with it the right to close.
    void WithholdCloseButton();
    /// In place of whatever scaling of it is under way.
    Tween ScaleCloseButton(Vec2 scale, float seconds);

    SavesService* _savesService = nullptr;
    PopupManager* _popupManager = nullptr;
    IMonetizationController* _monetizationController = nullptr;
    Handle<Transform> _closeButton;
    bool _closeButtonAutoShow = true;
    float _closeButtonShowTime = 3.5f;

private:
    DeviceInfo* _deviceInfo = nullptr;
    PopupScreenSettings _settings;
    std::vector<Handle<CameraAnchor>> _anchors;
    float _closeButtonScaleForTeacherApproved = 1;
    wisp::PopupData _popupData;
    bool _isAvailableToClose = true;
    bool _isShown = false;
    bool _isHiding = false;
};

} // namespace wisp
