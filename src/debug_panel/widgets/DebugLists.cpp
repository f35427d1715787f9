/*
 * Keeps widgets under the content object of a scroll view and lays them out in cells. Derived
 * lists create their buttons through the debug factory, add them, and then call Refit to place
 * them and set the scroll length. One list holds the page buttons for good, while the option list
 * is filled anew for each drop-down that opens it.
 */
#include "debug_panel/widgets/DebugLists.h"

#include "debug_panel/AbstractDebugModule.h"
#include "debug_panel/DebugFactory.h"
#include "debug_panel/widgets/DebugBaseDropDown.h"
#include "debug_panel/widgets/ScrollRectBuilder.h"
#include "engine/core/Core.h"
#include "engine/input/UIItem.h"

namespace wisp {

WISP_COMPONENT(ModulesListScrollableObject);
WISP_COMPONENT(DebugOptionList);

Object& AbstractScrollableObject::RootObject() const {
    return Builder().Content();
}

void AbstractScrollableObject::AddItem(DebugWidget& item) {
    item.GetObject().SetParent(&RootObject());
    item.GetTransform().SetLocalScale(1);
    _items.emplace_back(&item);
}

void AbstractScrollableObject::DestroyItems() {
    // The member is emptied before the first object is destroyed, so the list holds no item that
    // is on its way out.
    for (DebugWidget* item : std::exchange(_items, {}))
        item->GetObject().Destroy();
}

// Only active items use up a cell. With items on, off, on, the cells are 0 and 1 and the length is
// two items.
float AbstractScrollableObject::Arrange() const {
    int cells = 0;
    for (DebugWidget* item : _items)
        if (item->GetObject().IsActiveSelf())
            Builder().Place(*item, cells++);
    return static_cast<float>(cells) * Builder().ItemLength();
}

void AbstractDebugList::Describe(Fields& fields) {
    fields.Required("scrollRectBuilder", _scrollRectBuilder).Injected(_debugFactory);
}

ScrollRectBuilder& AbstractDebugList::Builder() const {
    return *_scrollRectBuilder;
}

void AbstractDebugList::Refit() const {
    _scrollRectBuilder->Rebuild(Arrange());
}

void ModulesListScrollableObject::Init(const std::vector<Handle<AbstractDebugModule>>& modules) {
    for (AbstractDebugModule* module : modules) {
        DebugModuleButton& button = _debugFactory->CreateModuleButton();
        module->Init();
        button.Init(*module);
        AddItem(button);
    }
    Refit();
}

void DebugOptionList::OnActivate() {
    Listen(GetObject().Require<UIItem>().OnClick, &DebugOptionList::Close);
}

void DebugOptionList::Open(DebugBaseDropDown& dropDown) {
    // The list is shared, so the options of the previous drop-down have to go first.
    DestroyItems();
    for (int index = 0; const DebugOption& option : dropDown.Values()) {
        const auto pick = [this, &dropDown, index] {
            Close();
            dropDown.SetValue(index);
        };
        DebugBaseButton& button = _debugFactory->CreateBaseButton();
        button.Init(option.caption, {&dropDown, pick});
        // The index goes up only here, after pick has copied it, so the callback and the highlight
        // refer to the same option.
        button.SetHighlighted(index++ == dropDown.Value());
        AddItem(button);
    }
    Refit();
    // Without this the list would open at the place where the last one was scrolled to.
    Builder().Reset();
    GetObject().SetActive(true);
}

void DebugOptionList::Close() {
    DestroyItems();
    GetObject().SetActive(false);
}

} // namespace wisp
