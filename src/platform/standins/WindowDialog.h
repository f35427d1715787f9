#pragma once

#include "engine/core/Component.h"
#include "engine/device/INativeDialog.h"

namespace wisp {

class Input;
class Label;
class UIItem;

/// The native dialog, drawn in the window while the game runs on behind it. The back key and a tap beside it
/// dismiss it. Each button is named after its label.
class WindowDialog : public Component, public INativeDialog {
public:
    void Describe(Fields& fields) override;

    void Show(const std::string& title, const std::string& body, const std::vector<std::string>& buttons,
              Callback<Answer> onAnswer) override;
    bool IsShown() const;

private:
    void OnCreate() override;
    void AddButton(const std::string& label, size_t index, size_t count);
    void Close(Answer answer);

    Handle<Object> _view;
    Handle<UIItem> _outside;
    Handle<Transform> _card;
    Handle<Label> _title;
    Handle<Label> _body;
    Handle<Object> _row;
    std::string _buttonTemplate;
    /// What a button and its gap take of the row, which shrinks them when they would not fit.
    float _buttonPitch = 1;
    float _rowWidth = 1;
    Input* _input = nullptr;
    Callback<Answer> _onAnswer;
};

} // namespace wisp
