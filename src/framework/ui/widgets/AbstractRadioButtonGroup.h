/*
 * A tap on a button raises its OnClick, which the group answers with RefreshButtons: it keeps the
 * id, shows every button whether its own id matches, and announces the choice. The group listens
 * only while it is active, and subscribes afresh whenever its list changes. The featured id is
 * chosen on the first frame.
 */
#pragma once

#include "engine/core/Fields.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

/// A radio button with an id of type T.
template <class T>
class AbstractRadioButton : public AbstractButton {
public:
    // Passes the button itself, so that a listener can read its id.
    Event<AbstractRadioButton&> OnClick;

    void Describe(Fields& fields) override {
        AbstractButton::Describe(fields);
        fields.Authored("id", _id);
    }

    const T& Id() const { return _id; }
    void SetId(T id) { _id = std::move(id); }
    /// Shows whether it is chosen.
    virtual void SetState(bool state) = 0;

protected:
    void ButtonAction() override { OnClick(*this); }

private:
    T _id{};
};

/// Buttons of which those with one id are chosen.
template <class TId, class TButton>
class AbstractRadioButtonGroup : public Component {
public:
    Event<const TId&> OnActiveButtonChanged;

    void Describe(Fields& fields) override {
        fields.Authored("featuredObject", _featuredObject).Authored("buttons", _buttons);
    }

    const TId& CurrentObject() const { return _currentObject; }
    std::vector<Handle<TButton>> GetButtonsList() const { return _buttons; }

    // Runs in full for the id already chosen too, event included. Buttons that share the id are
    // all shown as chosen. The id is taken by value, so it holds still while the buttons and
    // listeners run.
    virtual void RefreshButtons(TId id) {
        _currentObject = id;
        for (TButton* button : _buttons)
            if (button)
                button->SetState(button->Id() == id);
        OnActiveButtonChanged(id);
    }

    void AddButton(TButton& button) {
        _buttons.emplace_back(&button);
        // Goes over the whole list again, not just the new button.
        ListenToButtons();
    }

    /// Takes the active buttons below it in place of those that it had.
    void FindButtons() {
        const auto found = GetObject().template GetAllInChildren<TButton>();
        // Replaces the list, including buttons that were authored or added by hand.
        _buttons.assign(found.begin(), found.end());
        ListenToButtons();
    }

protected:
    void OnActivate() override { ListenToButtons(); }
    void OnDeactivate() override { _listening.reset(); }
    // Also raises OnActiveButtonChanged, so listeners hear of the first choice without a tap.
    void OnFirstFrame() override { RefreshButtons(_featuredObject); }

private:
    void ListenToButtons() {
        // While inactive only the list changes; OnActivate subscribes to it later.
        if (!IsActiveAndEnabled())
            return;
        // Destroys the former owner before the buttons are subscribed under a new one, so each
        // round starts from scratch.
        _listening.emplace();
        // The id is read at the time of the tap, so a later SetId on the button counts.
        for (TButton* button : _buttons)
            if (button)
                button->OnClick.Subscribe(&*_listening, [this, button] { RefreshButtons(button->Id()); });
    }

    TId _featuredObject{};
    // Holds a default id until the first RefreshButtons.
    TId _currentObject{};
    std::vector<Handle<TButton>> _buttons;
    std::optional<Owner> _listening;
};

} // namespace wisp
