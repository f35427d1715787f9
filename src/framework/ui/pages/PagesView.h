#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// The marker of one page.
class BasePage : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Activate() { SetState(true); }
    virtual void Deactivate() { SetState(false); }
    void Show(float duration) { ScaleTo(1, duration).Ease(Ease::Linear); }
    void Hide(float duration) { ScaleTo(0, duration).Ease(Ease::Linear); }

private:
    void SetState(bool active);

    std::vector<Handle<Object>> _activeObjects;
    std::vector<Handle<Object>> _inactiveObjects;
};

/// A row of page markers.
class PagesView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Lays out so many copies of `pageTemplate`, unless the markers are authored one by one.
    void CreatePages(int count);
    void ActivatePage(int index);
    void Show(float duration);
    void Hide(float duration);

private:
    std::string _pageTemplate;
    float _pagesOffset = 0.8f;
    std::vector<Handle<BasePage>> _pages;
    Handle<BasePage> _activePage;
};

} // namespace wisp
