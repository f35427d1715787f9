#pragma once

#include "framework/ui/buttons/AbstractToucheObject.h"

namespace wisp {

class ISoundManager;

/// A touch object that clicks. Most buttons override only ButtonAction.
class AbstractButton : public AbstractToucheObject {
public:
    void Describe(Fields& fields) override;

    /// Acts silently, and even while unavailable.
    void SimulateClick() { ButtonAction(); }

protected:
    void Presed() override { ButtonPressed(); }
    void Action() override;
    void Released() override {}

    virtual void ButtonPressed() {}
    virtual void ButtonAction() {}

    /// Null where there is no sound service.
    ISoundManager* _soundManager = nullptr;
    bool _touchSound = true;
};

} // namespace wisp
