#pragma once

#include "engine/base/Enum.h"

#include <string>

namespace wisp {

WISP_ENUM(KeyboardType, Default, NumberPad, PhonePad, EmailAddress, Url);

/// The device's on-screen keyboard. It edits one line of plain text, without correcting it.
class IScreenKeyboard {
public:
    virtual ~IScreenKeyboard() = default;

    virtual bool IsSupported() const = 0;
    /// One that is open starts afresh.
    virtual void Open(std::string text, KeyboardType type) = 0;
    virtual void Close() = 0;
    /// Until it is closed, by the game or by the user.
    virtual bool IsActive() const = 0;

    /// It outlasts the closing.
    virtual const std::string& Text() const = 0;
    virtual void SetText(std::string text) = 0;
};

} // namespace wisp
