#pragma once

#include "framework/ui/buttons/AbstractToucheObject.h"

namespace wisp {

class Application;
class DebugPanel;

/// A hidden button. In a release build taps do nothing until one long hold has armed all such buttons for
/// the run.
class AbstractDebugActivationButton : public AbstractToucheObject {
public:
    static constexpr double ArmingSeconds = 5;

    void Describe(Fields& fields) override;

protected:
    virtual void Activation() = 0;

private:
    void Presed() override;
    void Action() override;
    void Released() override {}

    Application* _application = nullptr;
    double _pressedDateTime = 0;
};

/// Switches the panel on and off.
class DebugPanelActivationButton : public AbstractDebugActivationButton {
public:
    void Describe(Fields& fields) override;

private:
    void Activation() override;

    DebugPanel* _debugPanel = nullptr;
};

class MediationTestSuiteShowButton : public DebugPanelActivationButton {};

} // namespace wisp
