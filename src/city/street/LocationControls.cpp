/*
 * Switches an object on when an authored "Block" call arrives, and gives the street button its
 * manager, which it looks up among its parents once, on creation.
 */
#include "city/street/LocationControls.h"

#include "city/street/LocationManager.h"
#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(LocationBaseBlocker);
WISP_COMPONENT(LocationChangeButton);

void LocationBaseBlocker::Describe(Fields& fields) {
    fields.Required("root", _root);
}

bool LocationBaseBlocker::Call(const AuthoredCall& call) {
    if (call.method != "Block")
        return false;
    Block();
    return true;
}

void LocationBaseBlocker::Block() {
    _root->SetActive(true);
}

void LocationChangeButton::OnCreate() {
    AbstractButton::OnCreate();
    _locationManager = GetObject().GetInParents<LocationManager>();
}

} // namespace wisp
