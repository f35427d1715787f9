#pragma once

#include "engine/base/Callback.h"

#include <optional>
#include <string>
#include <vector>

namespace wisp {

/// The device's own dialog, which lies over the whole game and has every touch and the back key to itself.
class INativeDialog {
public:
    /// The index of the button that was pressed; none for a dismissal.
    using Answer = std::optional<size_t>;

    virtual ~INativeDialog() = default;

    /// Returns at once. A dialog that is up already is dismissed.
    virtual void Show(const std::string& title, const std::string& body,
                      const std::vector<std::string>& buttons, Callback<Answer> onAnswer) = 0;
};

} // namespace wisp
