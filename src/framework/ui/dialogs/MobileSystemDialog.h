#pragma once

#include "engine/base/Callback.h"

#include <string>
#include <vector>

namespace wisp {

struct MobileSystemDialogButton {
    void Action() const { action(); }

    std::string buttonLabel;
    Callback<> action{};
};

/// A question for the device's own dialog.
struct MobileSystemDialog {
    std::string titleText;
    std::string bodyText;
    std::vector<MobileSystemDialogButton> buttons;
    /// Runs when the dialog goes without a button having been pressed.
    Callback<> onDissmiss{};
};

} // namespace wisp
