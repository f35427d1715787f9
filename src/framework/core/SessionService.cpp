/*
 * Records at startup whether this is the first run and whether the rating reminder opened the app,
 * then hands out the reminder's answer a single time.
 */
#include "framework/core/SessionService.h"

#include "engine/core/Fields.h"
#include "framework/core/saves/SavesService.h"
#include "framework/neighbours/IRateByPush.h"

namespace wisp {

void SessionServiceBase::Describe(Fields& fields) {
    fields.Injected(_savesService).Injected(_rateController);
}

// The flag is read before AppStart sets it; the other way round, no run would count as the first.
void SessionServiceBase::Initialize() {
    AppFlags& flags = _savesService->AppFlags();
    Data().isFirstLaunch = !flags.AppStarted();
    Data().openedWithRateByPush = _rateController->GetOpenedWithRateByPush();
    flags.AppStart();
}

// The exchange runs only if the reminder opened the app, and it clears the flag for later calls.
bool SessionServiceBase::NeedToShowRateByPush() {
    return Data().openedWithRateByPush && std::exchange(_needToShowRateByPush, false);
}

} // namespace wisp
