#pragma once

#include "engine/core/Service.h"
#include "framework/ui/dialogs/MobileSystemDialog.h"

namespace wisp {

class Application;
class INativeDialog;

class ISystemDialogService {
public:
    virtual ~ISystemDialogService() = default;

    /// Returns at once; the answer comes through the dialog's actions.
    virtual void Show(const MobileSystemDialog& mobileSystemDialog) = 0;
};

/// Shows one dialog at a time, and only on Android. Any other request is dropped, and none of its actions
/// runs.
class AndroidSystemDialogService : public Service, public ISystemDialogService {
public:
    void Describe(Fields& fields) override;
    void Show(const MobileSystemDialog& mobileSystemDialog) override;

private:
    Application* _application = nullptr;
    INativeDialog* _nativeDialog = nullptr;
    bool _systemDialogShowed = false;
};

/// For a device without dialogs.
class DefaultSystemDialogService : public ISystemDialogService {
public:
    void Show(const MobileSystemDialog&) override {}
};

} // namespace wisp
