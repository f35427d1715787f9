#pragma once

#include "framework/ui/buttons/AbstractButton.h"
#include "framework/ui/dialogs/MobileSystemDialog.h"

namespace wisp {

class Application;
class ILocalizationController;
class ISystemDialogService;

/// Asks whether to quit. Its dialog is the only way in which the app ends itself.
class CloseAppButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    MobileSystemDialog CloseAppDialog();
    void CloseApp();

private:
    void ButtonAction() override;

    Application* _application = nullptr;
    ILocalizationController* _localizationController = nullptr;
    ISystemDialogService* _systemDialogService = nullptr;
};

} // namespace wisp
