/*
 * Switches objects on or off to match a mode, which one component reads from the user's saves and
 * the other from the monetization controller.
 */
#include "services/compliance/ModeObjects.h"

#include "engine/core/Core.h"
#include "framework/core/saves/SavesService.h"
#include "framework/neighbours/IMonetizationController.h"

namespace wisp {

WISP_COMPONENT(UwgComplianceObject);
WISP_COMPONENT(TeacherApprovedObject);

void UwgComplianceObject::Describe(Fields& fields) {
    fields.Authored("enabledOn", _enabledOn).Injected(_savesService);
}

void UwgComplianceObject::OnFirstFrame() {
    // Equality lets one component serve both cases: with the flag false, the object is active when
    // compliance is off.
    GetObject().SetActive(_savesService->UserInfo().UwgCompliance() == _enabledOn);
}

void TeacherApprovedObject::Describe(Fields& fields) {
    fields.Required("defaultObject", _defaultObject)
        .Required("teacherApprovedObject", _teacherApprovedObject)
        .Injected(_monetizationController);
}

void TeacherApprovedObject::OnFirstFrame() {
    const bool teacherApproved = _monetizationController->TeacherApproved();
    // The two calls get opposite values, so exactly one of the objects is switched on.
    _defaultObject->SetActive(!teacherApproved);
    _teacherApprovedObject->SetActive(teacherApproved);
}

} // namespace wisp
