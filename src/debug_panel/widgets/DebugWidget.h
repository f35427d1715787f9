#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace wisp {

class Label;
class RectRenderer;

/// One cell of a list, centred on its object. The list decides its size.
class DebugWidget : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSize(Vec2 size);

protected:
    /// Either may be absent.
    Handle<Label> _label;
    Handle<RectRenderer> _image;
};

/// The word for a switch's state.
constexpr const char* EnabledText(bool enabled) {
    return enabled ? "enabled" : "disabled";
}

constexpr const char* TrueText(bool value) {
    return value ? "True" : "False";
}

} // namespace wisp
