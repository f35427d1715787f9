/*
 * Looks up popups in the manager's list and creates them from their templates as children of the
 * manager's object. It registers itself in Initialize, and the manager can show nothing before
 * that. A bad template ends here as a null result, so the manager can bring back what it had
 * hidden.
 */
#include "framework/ui/popups/PopupFactory.h"

#include "engine/base/ContentError.h"
#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "framework/ui/popups/AbstractPopupScreen.h"
#include "framework/ui/popups/PopupManager.h"

#include <algorithm>

namespace wisp {

void PopupFactory::Describe(Fields& fields) {
    fields.Injected(_popupManager).Injected(_application);
}

void PopupFactory::Initialize() {
    _popupManager->RegisterFactory(this);
}

// The result points into the manager's own list, so it is valid only while that list stays
// unchanged.
const PopupData* PopupFactory::GetPopupData(PopupId popupId) const {
    const auto& list = _popupManager->PopupDatas();
    if (const auto data = std::ranges::find(list, popupId, &PopupData::popupId); data != list.end())
        return &*data;
    LogWarning("Popup with id: {} not found in dictionary", NameOf(popupId));
    return nullptr;
}

AbstractPopupScreen* PopupFactory::Create(const PopupData& popupData, const Arguments& args) {
    const std::string& path = popupData.resourcesPath;
    try {
        Object& object = Instantiate(path, &_popupManager->GetObject(), args);
        if (auto* popup = object.Get<AbstractPopupScreen>())
            return popup;
        LogWarning("Popup with id: {} AbstractPopupScreen component not found with path: {}",
                   NameOf(popupData.popupId), path);
        // The object already hangs under the manager, and no stack entry would ever remove it.
        object.Destroy();
    } catch (const ContentError& error) {
        LogError("Cannot create the popup {}: {}", NameOf(popupData.popupId), error.what());
        _application->OnContentError(error);
    }
    return nullptr;
}

} // namespace wisp
