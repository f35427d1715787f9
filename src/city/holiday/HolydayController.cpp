/*
 * Turns the "holiday" setting into one bound controller and lets each HolydayObject ask it, on its
 * first frame, for a decoration under its own transform. A decoration without a template is logged
 * and left out.
 */
#include "city/holiday/HolydayController.h"

#include "engine/core/Core.h"
#include "engine/storage/AppSettings.h"
#include "framework/logging/IDebugService.h"

namespace wisp {

WISP_COMPONENT(HolydayDecoration);
WISP_COMPONENT(HolydayObject);

void HolydayController::Describe(Fields& fields) {
    fields.Injected(_debugService);
}

void HolydayController::LoadDecor(Transform& parent, std::string_view name) const {
    constexpr Color Yellow{1, 0.92f, 0.016f};
    const std::string path = fmt::format("Holydays/{0}/{1}", NameOf(_holydayId), name);
    if (parent.Services().HasTemplate(path))
        parent.Instantiate(path, &parent.GetObject()).Require<HolydayDecoration>();
    else
        _debugService->Log(fmt::format("Holiday template not found: {}", path), Yellow);
}

void HolydayInstaller::Install(Container& container) {
    const std::string& holiday = container.Resolve<AppSettings>().GetString("holiday");
    // Only the exact value "newYear" selects the holiday. With None, LoadDecor still runs and
    // looks under None's own name.
    container.Bind<HolydayController>(holiday == "newYear" ? HolydayId::NewYear : HolydayId::None).Eager();
}

void HolydayObject::Describe(Fields& fields) {
    fields.Injected(_holydayController).Required("decorationName", _decorationName);
}

} // namespace wisp
