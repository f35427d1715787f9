/*
 * Switches its own object on or off once, at creation, by whether the application is a development
 * build.
 */
#include "framework/device/DebugBuildObject.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"

namespace wisp {

WISP_COMPONENT(DebugBuildObject);

void DebugBuildObject::Describe(Fields& fields) {
    fields.Injected(_application);
}

void DebugBuildObject::OnCreate() {
    GetObject().SetActive(_application->IsDevelopmentBuild());
}

} // namespace wisp
