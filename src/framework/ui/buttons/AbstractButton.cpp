/*
 * Gives a press its click, if one is authored and a sound manager is bound, and then runs the
 * subclass's own action.
 */
#include "framework/ui/buttons/AbstractButton.h"

#include "engine/core/Core.h"
#include "framework/neighbours/ISoundManager.h"

namespace wisp {

void AbstractButton::Describe(Fields& fields) {
    AbstractToucheObject::Describe(fields);
    fields.InjectedIfBound(_soundManager).Authored("touchSound", _touchSound);
}

void AbstractButton::Action() {
    if (_touchSound && _soundManager)
        _soundManager->PlaySfx("ui_click");
    ButtonAction();
}

} // namespace wisp
