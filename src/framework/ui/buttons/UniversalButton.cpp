/*
 * Makes the authored calls in their order and raises OnAction last, so a call that throws keeps
 * OnAction from being raised.
 */
#include "framework/ui/buttons/UniversalButton.h"

#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(UniversalButton);

void UniversalButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("action", _action);
}

void UniversalButton::ButtonAction() {
    for (const AuthoredCall& call : _action)
        call.Invoke();
    OnAction();
}

} // namespace wisp
