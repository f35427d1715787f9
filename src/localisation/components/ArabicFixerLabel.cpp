/*
 * Prepares the authored text of its labels for right-to-left display when first activated, and
 * aligns them to match.
 */
#include "localisation/components/ArabicFixerLabel.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "framework/logging/IDebugService.h"
#include "localisation/components/LabelDirection.h"

namespace wisp {

WISP_COMPONENT(ArabicFixerLabel);

void ArabicFixerLabel::Describe(Fields& fields) {
    fields.Injected(_debugService).Authored("labels", _labels).Authored("alreadyFixed", _alreadyFixed);
}

void ArabicFixerLabel::OnActivate() {
    if (_labels.empty())
        return _debugService->Log("ArabicFixerLabel: Labels is null", IDebugService::Red);
    // Sets the flag and tests its old value in one step, so a later activation doesn't put fixed
    // text through the fixer again. Authored as true, it leaves the labels untouched.
    if (std::exchange(_alreadyFixed, true))
        return;
    for (Label* label : _labels) {
        SetFixedArabicText(*label, FixArabicText(label->Text(), *_debugService));
        AlignToLineStart(*label, true);
    }
}

} // namespace wisp
