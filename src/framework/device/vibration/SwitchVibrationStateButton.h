#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class SavesService;
class VibrationController;
class VibrationSettings;

/// Switches vibration on, with a pulse to prove it, or off.
class SwitchVibrationStateButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void OnFirstFrame() override { Refresh(); }
    void ButtonAction() override;

    VibrationSettings& Settings() const;
    void Refresh();

    std::vector<Handle<Object>> _activatedSprite;
    std::vector<Handle<Object>> _deactivatedSprite;
    SavesService* _savesService = nullptr;
    VibrationController* _vibrationController = nullptr;
};

} // namespace wisp
