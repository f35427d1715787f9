/*
 * Feeds typed text into _text on input updates while active, until TypeInto returns true or the
 * back key is taken.
 */
#include "platform/standins/DesktopKeyboard.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/text/LineEditing.h"

namespace wisp {

void DesktopKeyboard::Describe(Fields& fields) {
    fields.Injected(_input);
}

void DesktopKeyboard::OnInjected() {
    _input->OnUpdate.Subscribe(this, &DesktopKeyboard::TakeKeys);
}

void DesktopKeyboard::Open(std::string text, KeyboardType) {
    _text = std::move(text);
    _active = true;
}

void DesktopKeyboard::TakeKeys() {
    // _active is tested first, so a closed keyboard leaves the back key to others.
    if (_active && (TypeInto(_text, _input->TypedText()) || _input->TakeBack()))
        Close();
}

} // namespace wisp
