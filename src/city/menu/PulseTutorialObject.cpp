/*
 * Shows a tutorial hint as a pulse on one required object: showing starts the pulse, hiding stops
 * it, and no other state is kept here.
 */
#include "city/menu/PulseTutorialObject.h"

#include "engine/core/Core.h"
#include "framework/ui/buttons/PulseObject.h"

namespace wisp {

WISP_COMPONENT(PulseTutorialObject);

void PulseTutorialObject::Describe(Fields& fields) {
    AbstractTutorialObject::Describe(fields);
    fields.Required("pulseObject", _pulseObject);
}

void PulseTutorialObject::ShowTutorial() {
    _pulseObject->PulseStart();
}

void PulseTutorialObject::HideTutorial() {
    _pulseObject->PulseStop();
}

} // namespace wisp
