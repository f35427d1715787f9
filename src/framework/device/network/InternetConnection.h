#pragma once

#include "engine/core/Service.h"
#include "framework/device/network/IInternetConnection.h"

namespace wisp {

class Application;
class ILocalizationController;
class ISystemDialogService;
class PopupManager;
class Preferences;

/// Tells of a missing network in the device's dialog; with the message `none`, not at all.
class InternetConnection : public Service, public IInternetConnection {
public:
    void Describe(Fields& fields) override;

    bool IsInternetExists() const override;
    void CheckConnection(Callback<> onSuccess, Callback<> onFail, LostInternetMessage messageType) override;
    void ShowLostInternetMessage(LostInternetMessage messageType, Callback<> onClose = {}) override;

protected:
    void ShowDialog(LostInternetMessage messageType, Callback<> onButton, Callback<> onDismiss);

private:
    Application* _application = nullptr;
    ILocalizationController* _localizationController = nullptr;
    ISystemDialogService* _systemDialogService = nullptr;
};

/// Tells of it in the game's own popup, whatever the message.
class WispInternetConnection : public InternetConnection {
public:
    void Describe(Fields& fields) override;
    void ShowLostInternetMessage(LostInternetMessage messageType, Callback<> onClose = {}) override;

private:
    PopupManager* _popupManager = nullptr;
};

/// Lets a developer pull the plug with a preference. Only its dialog's button counts as closing it.
class EditorInternetConnection : public InternetConnection {
public:
    static constexpr std::string_view OfflinePreference = "EDITOR_INTERNET_EXISTS_CHECKER";

    void Describe(Fields& fields) override;
    bool IsInternetExists() const override;
    void ShowLostInternetMessage(LostInternetMessage messageType, Callback<> onClose = {}) override;

private:
    Preferences* _preferences = nullptr;
};

} // namespace wisp
