#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class IAdsServices;

/// The repair scene's back button.
class EndGameButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override;

    IAdsServices* _adsServices = nullptr;
};

} // namespace wisp
