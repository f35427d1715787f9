#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// Converts the Hindi text of the label on its object, each time it becomes active.
class HindiTransform : public Component {
private:
    void OnActivate() override;

    /// Converting this again would move its i signs once more.
    std::string _converted;
};

} // namespace wisp
