#include "framework/core/SessionService.h"

#include "engine/core/Fields.h"
#include "framework/core/saves/SavesService.h"
#include "framework/neighbours/IRateByPush.h"

namespace wisp {

void AbstractSessionService::Describe(Fields& fields) {
    fields.Injected(_savesService).Injected(_rateController);
}

void AbstractSessionService::Initialize() {
    AppFlags& flags = _savesService->AppFlags();
    _sessionData = {.isFirstLaunch = !flags.AppStarted(),
                    .openedWithRateByPush = _rateController->GetOpenedWithRateByPush()};
    flags.AppStart();
}

bool AbstractSessionService::NeedToShowRateByPush() {
    return _sessionData.openedWithRateByPush && std::exchange(_needToShowRateByPush, false);
}

} // namespace wisp
