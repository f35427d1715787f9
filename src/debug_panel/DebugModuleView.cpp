/*
 * Swaps pages in the panel: the old page is hidden, the title and scroll area are set for the new
 * one, and only then is it shown.
 */
#include "debug_panel/DebugModuleView.h"

#include "debug_panel/AbstractDebugModule.h"
#include "debug_panel/widgets/ScrollRectBuilder.h"
#include "engine/core/Core.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace wisp {

WISP_COMPONENT(DebugModuleView);

void DebugModuleView::Describe(Fields& fields) {
    fields.Required("scrollRectBuilder", _scrollRectBuilder).Required("moduleTitleLabel", _moduleTitleLabel);
}

void DebugModuleView::Show(AbstractDebugModule& module) {
    // Choosing the shown page again fires neither OnHide nor OnShow.
    if (CurrentModule() == &module)
        return;
    Hide();
    _moduleTitleLabel->SetText(module.ModuleName());
    _scrollRectBuilder->Reset();
    // This must precede Refit, which measures the current page and does nothing without one.
    _currentModule = &module;
    Refit();
    module.Show();
    GetObject().SetActive(true);
}

void DebugModuleView::Hide() {
    // The field is cleared first, so the page no longer counts as shown while its Hide runs.
    if (AbstractDebugModule* module = std::exchange(_currentModule, nullptr))
        module->Hide();
    GetObject().SetActive(false);
}

void DebugModuleView::Refit() {
    // Whatever length a page claims, its last widget can be reached.
    if (_currentModule)
        _scrollRectBuilder->Rebuild(std::max(_currentModule->GetLength(), _currentModule->Arrange()));
}

AbstractDebugModule* DebugModuleView::CurrentModule() const {
    return _currentModule;
}

ScrollRectBuilder& DebugModuleView::Builder() const {
    return *_scrollRectBuilder;
}

} // namespace wisp
