#pragma once

#include "framework/ui/buttons/LinkButtons.h"
#include "services/maker/VelmoraScreens.h"

namespace wisp {

class Application;
class IDebugService;
class YoutubeController;

class OpenVelmoraScreenButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override { _screens->ShowScreen(_screenId); }

    VelmoraScreens* _screens = nullptr;
    VelmoraScreenId _screenId = VelmoraScreenId::AboutVelmora;
};

class CloseVelmoraScreenButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override { _screens->CloseLastScreen(); }

    VelmoraScreens* _screens = nullptr;
};

/// Opens the store's page of the maker.
class PublisherButton : public AbstractOutboundButton {
public:
    void Describe(Fields& fields) override;

protected:
    void InternetSuccesses() override;
    void OpenPublisherPage();

    IDebugService* _debugService = nullptr;

private:
    AppSettings* _settings = nullptr;
};

/// The same, but only on a device that has a store.
class AnotherAppsButton : public PublisherButton {
public:
    void Describe(Fields& fields) override;

private:
    void InternetSuccesses() override;

    Application* _application = nullptr;
};

/// Shows the lost-internet popup itself, whichever message the internet check has.
class TarnAnotherAppsButton : public AnotherAppsButton {
public:
    TarnAnotherAppsButton() { _lostInternetMessage = LostInternetMessage::none; }

    void Describe(Fields& fields) override;

private:
    void InternetFailed() override;

    PopupManager* _popupManager = nullptr;
};

/// Opens the maker's video channel. The controller asks the gate and checks the network.
class YoutubeOpenButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void Transition();

private:
    void ButtonAction() override { Transition(); }

    YoutubeController* _youtubeController = nullptr;
};

} // namespace wisp
