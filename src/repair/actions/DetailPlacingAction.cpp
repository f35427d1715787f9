/*
 * Completes the step as soon as its part is placed, and creates that part from a template on
 * request.
 */
#include "repair/actions/DetailPlacingAction.h"

#include "engine/core/Core.h"
#include "repair/tools/DetailInstrument.h"

namespace wisp {
namespace {

constexpr std::string_view DetailTemplate = "Gameplay/Details/New";
constexpr float FadeSeconds = 0.5f;

} // namespace

// Each call instantiates another part, so keep the reference.
DetailInstrument& DetailPlacingAction::GetDetailInstrument() const {
    return Instantiate(DetailTemplate, nullptr, {_detail}).Require<DetailInstrument>();
}

void DetailPlacingAction::Action() {
    Complete();
    StartAnim(0);
    ShowDone(FadeSeconds);
}

} // namespace wisp
