#pragma once

#include "engine/core/Service.h"
#include "engine/device/IScreenKeyboard.h"

namespace wisp {

class AbstactTextInputListener;

/// Owns the keyboard, and lends it to one field at a time.
class ITextInput : public ITickable {
public:
    /// With the whole text, whenever typing has changed it.
    Event<const std::string&> OnInput;
    /// With the field that got the keyboard.
    Event<AbstactTextInputListener*> OnActivate;
    /// With the field that lost it.
    Event<AbstactTextInputListener*> OnDeactivate;

    virtual void StartInput(AbstactTextInputListener* field, const std::string& startText,
                            KeyboardType keyboardType) = 0;
    virtual void StopInput() = 0;
    /// Corrects what has been typed, without an OnInput.
    virtual void SetText(const std::string& text) = 0;
};

} // namespace wisp
