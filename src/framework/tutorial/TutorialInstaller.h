#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// Gives its scene a TutorialController, made from the template `tutorialController`.
class TutorialInstaller : public SceneInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    std::string _tutorialController = "Tutorial/TutorialController";
};

} // namespace wisp
