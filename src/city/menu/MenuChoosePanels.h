#pragma once

#include "framework/ids/LocationId.h"
#include "framework/tutorial/ITutorialObject.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class Animator;
class Camera;
class IAdvertismentController;
class ILocationService;
class IMonetizationController;
class Input;
class MenuChooseController;
class MenuChooseScroll;
class PopupManager;
class Renderer;
class VideoPlayer;
class WispEventsSender;

/// A page of the location choice. By itself it is that of a location which is still to come.
class MenuChooseBasePanel : public AbstractButton, public ITutorialObject {
public:
    void Describe(Fields& fields) override;

    wisp::LocationId LocationId() const { return _locationId; }
    bool IsAvailable() const override { return _isAvailable; }
    Transform& TutorialTarget() const override { return GetTransform(); }

    virtual void Refresh() {}
    virtual void OnFocus(bool force);
    virtual void OnLoseFocus() { _isAvailable = false; }
    /// The scroll is on its way to this page, which has the focus once it arrives.
    virtual void OnApproach() {}
    /// The scroll is on its way to another page.
    virtual void OnDepart() {}
    void StartScroll();

protected:
    void OnFirstFrame() override { Refresh(); }

    /// The screen is dark and zoomed in: either leave the scene or reset it.
    virtual void OnEntered();
    void ResetLocationEnterAnimation();

    ILocationService* _locationService = nullptr;

private:
    void ButtonAction() override;

    Routine PlayForLocation();
    Routine LocationEnterAnimation();

    WispEventsSender* _wispEventsSender = nullptr;
    PopupManager* _popupManager = nullptr;
    Input* _input = nullptr;
    wisp::LocationId _locationId = LocationId::None;
    Handle<Animator> _gearling;
    Handle<Transform> _playButton;
    Handle<Camera> _zoomCamera;
    Handle<Renderer> _screenShadow;
    Handle<MenuChooseScroll> _menuChooseScroll;
    bool _isAvailable = false;
};

/// The page of a real location, whose preview plays while it has the focus.
class MenuChooseVideoPanel : public MenuChooseBasePanel {
public:
    void Describe(Fields& fields) override;

    void Refresh() override;
    void OnFocus(bool force) override;
    void OnLoseFocus() override;
    void OnApproach() override;
    void OnDepart() override;

private:
    void OnFirstFrame() override;
    void OnEntered() override;

    bool IsOpenedByAds() const;

    MenuChooseController* _menuRoot = nullptr;
    IMonetizationController* _monetizationController = nullptr;
    IAdvertismentController* _advertismentController = nullptr;
    Handle<Object> _adsIcon;
    /// A location may have no preview.
    Handle<VideoPlayer> _videoPlayer;
};

} // namespace wisp
