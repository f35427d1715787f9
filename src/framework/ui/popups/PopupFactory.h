#pragma once

#include "engine/core/Service.h"
#include "framework/ui/popups/PopupData.h"

namespace wisp {

class AbstractPopupScreen;
class Application;
class PopupManager;

/// Creates popups in its scene's container, so that they get that scene's services.
class PopupFactory : public Service, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    /// Null, with a warning, for an id that the popup list lacks.
    const PopupData* GetPopupData(PopupId popupId) const;
    /// Null, and logged, for a template that is missing, malformed or not a popup.
    virtual AbstractPopupScreen* Create(const PopupData& popupData, const Arguments& args);

private:
    PopupManager* _popupManager = nullptr;
    Application* _application = nullptr;
};

} // namespace wisp
