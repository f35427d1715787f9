/*
 * Shows one dialog at a time and answers with the index of the chosen button. Every way out goes
 * through Close: a button passes its index, while a click outside, the back key or another Show
 * passes an empty answer. Whether the dialog is shown is recorded only in the active state of
 * _view.
 */
#include "platform/standins/WindowDialog.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/UIItem.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace wisp {
namespace {

constexpr float OpeningScale = 0.9f;
constexpr float OpeningSeconds = 0.15f;

} // namespace

WISP_COMPONENT(WindowDialog);

void WindowDialog::Describe(Fields& fields) {
    fields.Required("view", _view)
        .Required("outside", _outside)
        .Required("card", _card)
        .Required("title", _title)
        .Required("body", _body)
        .Required("row", _row)
        .Required("buttonTemplate", _buttonTemplate)
        .Required("buttonPitch", _buttonPitch)
        .Required("rowWidth", _rowWidth)
        .Injected(_input);
}

void WindowDialog::OnCreate() {
    _outside->OnClick.Subscribe(this, [this] { Close({}); });
    _input->OnUpdate.Subscribe(this, [this] {
        // IsShown comes first, so a hidden dialog doesn't take the back key from others.
        if (IsShown() && _input->TakeBack())
            Close({});
    });
}

void WindowDialog::Show(const std::string& title, const std::string& body,
                        const std::vector<std::string>& buttons, Callback<Answer> onAnswer) {
    // This must come before _onAnswer is set, or the new callback would get the old dialog's empty
    // answer.
    Close({});
    _onAnswer = std::move(onAnswer);
    _title->SetText(title);
    _body->SetText(body);
    for (size_t i = 0; i < buttons.size(); ++i)
        AddButton(buttons[i], i, buttons.size());
    const float width = _buttonPitch * static_cast<float>(buttons.size());
    // Shrinks the row only if it is too wide: with a pitch of 300 and a rowWidth of 600, two
    // buttons give 1 and three give 600 / 900.
    _row->GetTransform().SetLocalScale(_rowWidth / std::max(width, _rowWidth));

    _view->SetActive(true);
    _card->SetLocalScale(OpeningScale);
    ScaleTo(*_card, 1, OpeningSeconds).Ease(Ease::OutBack).Unscaled();
}

bool WindowDialog::IsShown() const {
    return _view->IsActive();
}

void WindowDialog::AddButton(const std::string& label, size_t index, size_t count) {
    Object& button = Instantiate(_buttonTemplate, _row);
    button.SetName(label);
    // Centres the buttons around 0: at a pitch of 200, three stand at -200, 0 and 200, two at -100
    // and 100.
    button.GetTransform().SetLocalX(_buttonPitch *
                                    (static_cast<float>(index) - static_cast<float>(count - 1) / 2));
    button.GetInChildren<Label>(Search::IncludeInactive)->SetText(label);
    button.Require<UIItem>().OnClick.Subscribe(this, [this, index] { Close(index); });
}

void WindowDialog::Close(Answer answer) {
    _view->SetActive(false);
    for (const auto& button : _row->Children()) {
        button->SetActive(false);
        button->Destroy();
    }
    // The member is emptied before the call, so a handler that calls Show again keeps its new
    // callback.
    std::exchange(_onAnswer, {})(answer);
}

} // namespace wisp
