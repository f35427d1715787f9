/*
 * Answers the support address by asking the injected app info for its default on each call.
 */
#include "services/maker/VelmoraTeamHolder.h"

#include "engine/core/Core.h"
#include "framework/device/AppInfo.h"

namespace wisp {

void DummyVelmoraTeamHolder::Describe(Fields& fields) {
    fields.Injected(_appInfo);
}

std::string DummyVelmoraTeamHolder::GetSupportEmail() const {
    return _appInfo->DefaultSupportEmail();
}

} // namespace wisp
