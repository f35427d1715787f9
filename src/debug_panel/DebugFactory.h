#pragma once

#include "engine/core/Service.h"

#include <string>

namespace wisp {

class DebugBaseButton;
class DebugBaseDropDown;
class DebugLabel;
class DebugModuleButton;
class DebugSeparatorLabel;

/// Makes widgets, which lie among the app's objects until a list takes them.
class DebugFactory : public Service {
public:
    DebugLabel& CreateLabel(std::string title, std::string text) const;
    DebugSeparatorLabel& CreateSeparator(std::string title) const;
    DebugModuleButton& CreateModuleButton() const;
    DebugBaseButton& CreateBaseButton() const;
    DebugBaseDropDown& CreateBaseDropDown() const;
};

} // namespace wisp
