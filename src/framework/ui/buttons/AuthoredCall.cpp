/*
 * Reads an authored call from its fields and carries it out: SetActive goes to the target object
 * itself, and any other method is offered to its components until the first one accepts.
 */
#include "framework/ui/buttons/AuthoredCall.h"

#include "engine/base/ContentError.h"
#include "engine/core/Fields.h"

namespace wisp {

void AuthoredCall::Describe(Fields& fields) {
    fields.Required("target", target)
        .Required("method", method)
        .Authored("state", state)
        .Authored("value", value);
}

void AuthoredCall::Invoke() const {
    if (!target)
        return;
    if (method == "SetActive")
        return target->SetActive(state);
    for (ICallTarget* callee : target->GetAll<ICallTarget>())
        if (callee->Call(*this))
            return;
    throw ContentError(target->Path() + ": the object has no method " + method);
}

} // namespace wisp
