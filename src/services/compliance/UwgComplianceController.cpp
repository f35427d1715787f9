/*
 * Holds the compliance flag, and logs and announces each call that sets it, even if the value
 * stays the same.
 */
#include "services/compliance/UwgComplianceController.h"

#include "engine/core/Core.h"
#include "framework/logging/IDebugService.h"

#include <fmt/core.h>

namespace wisp {

void UwgComplianceController::Describe(Fields& fields) {
    fields.Injected(_debugService);
}

void UwgComplianceController::SetValue(bool value, std::string_view reason) {
    // Stored before the event, so a listener that asks IsActive gets the new value.
    _isActive = value;
    _debugService->Log("UWG_COMPLIANCE",
                       fmt::format("Set value: {}\nReason: {}", value ? "True" : "False", reason));
    OnUwgComplianceStateChange(value);
}

} // namespace wisp
