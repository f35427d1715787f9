/*
 * A button that flips the saved switch of each listed sound group and shows one of two sets of
 * objects to match.
 */
#include "audio/SwitchSoundGroupButton.h"

#include "audio/SoundManager.h"
#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(SwitchSoundGroupButton);

void SwitchSoundGroupButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("groups", _groups)
        .Authored("activatedSprite", _activatedSprite)
        .Authored("deactivatedSprite", _deactivatedSprite)
        .Injected(_sounds);
}

void SwitchSoundGroupButton::OnCreate() {
    AbstractButton::OnCreate();
    // Shows the saved state before the first press.
    Refresh();
}

void SwitchSoundGroupButton::ButtonAction() {
    // Each group is flipped from its own state, so two groups that differed before the press still
    // differ after it.
    for (const SoundGroup group : _groups)
        _sounds->SwitchSoundGroupState(group);
    Refresh();
}

void SwitchSoundGroupButton::Refresh() {
    if (_groups.empty())
        return;
    // The first group decides what is shown for the whole list.
    const bool isOn = _sounds->GetSoundGroupState(_groups.front());
    for (const Handle<Object>& object : _activatedSprite)
        object->SetActive(isOn);
    for (const Handle<Object>& object : _deactivatedSprite)
        object->SetActive(!isOn);
}

} // namespace wisp
