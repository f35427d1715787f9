#pragma once

#include "framework/core/SerializedPrefs.h"
#include "framework/ui/buttons/AbstractButton.h"
#include "services/logo/AbstractLogoWindow.h"

namespace wisp {

class Animator;

class WindowLogoAnimation : public AbstractLogoWindow {
public:
    void Describe(Fields& fields) override;
    bool NeedToShow() const override { return true; }
    void Show(bool isLast) override;

private:
    Routine Play();

    Handle<Animator> _logoAnimator;
    float _logoDelay = 5.5f;
};

/// Shows at every start until it has been accepted once.
class WindowsTermsOfUse : public AbstractLogoWindow {
public:
    /// In spite of its name, it holds true until the terms are accepted.
    static constexpr const char* PrefsName = "TERMSOFUSE_ANSWERED";

    void Describe(Fields& fields) override;
    bool NeedToShow() const override { return !IsPremium() && _stillToShow.Value(); }

private:
    void Hide() override { _stillToShow.SetValue(false); }

    SerializedPrefsBool _stillToShow{PrefsName, true};
};

/// Ends its window.
class ButtonAccept : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override { _window->End(); }

    Handle<AbstractLogoWindow> _window;
};

} // namespace wisp
