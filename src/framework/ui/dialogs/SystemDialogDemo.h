#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Cameras;
class ISystemDialogService;

/// A developer's test screen: three plain buttons, for dialogs with one, two and three answers.
class SystemDialogDemo : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void AfterFrameUpdate() override;
    void ShowDialog(int answers);

    ISystemDialogService* _systemDialogService = nullptr;
    Cameras* _cameras = nullptr;
    std::vector<Handle<Object>> _buttons;
};

} // namespace wisp
