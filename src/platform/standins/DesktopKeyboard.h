#pragma once

#include "engine/core/Service.h"
#include "engine/device/IScreenKeyboard.h"

namespace wisp {

class Input;

/// The desktop's keys in place of an on-screen keyboard. Enter and the back key close it.
class DesktopKeyboard : public Service, public IScreenKeyboard {
public:
    void Describe(Fields& fields) override;

    bool IsSupported() const override { return true; }
    void Open(std::string text, KeyboardType type) override;
    void Close() override { _active = false; }
    bool IsActive() const override { return _active; }
    const std::string& Text() const override { return _text; }
    void SetText(std::string text) override { _text = std::move(text); }

private:
    void OnInjected() override;
    void TakeKeys();

    Input* _input = nullptr;
    std::string _text;
    bool _active = false;
};

} // namespace wisp
