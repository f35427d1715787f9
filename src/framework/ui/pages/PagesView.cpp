/*
 * Keeps a row of page markers and moves the active state from one to the next. Markers made from a
 * template must exist before ActivatePage, which ignores an index without a marker. Show and Hide
 * scale the markers and leave the active one as it is.
 */
#include "framework/ui/pages/PagesView.h"

#include "engine/core/Core.h"
#include "framework/util/TransformExtensions.h"

namespace wisp {

WISP_COMPONENT(BasePage);
WISP_COMPONENT(PagesView);

void BasePage::Describe(Fields& fields) {
    fields.Authored("activeObjects", _activeObjects).Authored("inactiveObjects", _inactiveObjects);
}

// The two lists take opposite states, so one call swaps the whole look of the marker.
void BasePage::SetState(bool active) {
    for (const Handle<Object>& object : _activeObjects)
        object->SetActive(active);
    for (const Handle<Object>& object : _inactiveObjects)
        object->SetActive(!active);
}

void PagesView::Describe(Fields& fields) {
    fields.Authored("pageTemplate", _pageTemplate)
        .Authored("pagesOffset", _pagesOffset)
        .Authored("pages", _pages);
}

void PagesView::CreatePages(int count) {
    if (!_pages.empty() || _pageTemplate.empty())
        return;
    while (std::ssize(_pages) < count)
        _pages.emplace_back(&Instantiate(_pageTemplate, &GetObject()).Require<BasePage>())->Deactivate();
    TransformExtensions::AlignChildsByX(GetTransform(), _pagesOffset, /*onlyActive=*/true);
}

void PagesView::ActivatePage(int index) {
    // Asking again for the active page changes nothing, so its Activate does not run twice in a
    // row.
    if (index < 0 || index >= std::ssize(_pages) || _pages[index].Get() == _activePage.Get())
        return;
    if (_activePage)
        _activePage->Deactivate();
    _activePage = _pages[index];
    _activePage->Activate();
}

void PagesView::Show(float duration) {
    for (const Handle<BasePage>& page : _pages)
        page->Show(duration);
}

void PagesView::Hide(float duration) {
    for (const Handle<BasePage>& page : _pages)
        page->Hide(duration);
}

} // namespace wisp
