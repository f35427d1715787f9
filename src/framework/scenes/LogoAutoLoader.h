#pragma once

#include "engine/core/Component.h"

namespace wisp {

class ILogoController;
class LevelChanger;

/// Runs the logo scene's windows and then leaves for the main menu.
class LogoAutoLoader : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnLogoEnd();

    Handle<ILogoController> _logoController;
    LevelChanger* _levelChanger = nullptr;
};

} // namespace wisp
