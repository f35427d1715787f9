#pragma once

#include "audio/SoundGroup.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class SoundManager;

/// Flips the switch of each of its groups, and shows the state of the first.
class SwitchSoundGroupButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ButtonAction() override;

    void Refresh();

    SoundManager* _sounds = nullptr;
    std::vector<SoundGroup> _groups;
    std::vector<Handle<Object>> _activatedSprite;
    std::vector<Handle<Object>> _deactivatedSprite;
};

} // namespace wisp
