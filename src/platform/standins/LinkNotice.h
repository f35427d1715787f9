#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Label;
class RecordingUrlOpener;

/// Shows, for a few seconds, a link that a tablet would have opened. It takes no touches.
class LinkNotice : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void Show(const std::string& url);

    Handle<Object> _view;
    Handle<Label> _label;
    float _seconds = 4;
    RecordingUrlOpener* _opener = nullptr;
};

} // namespace wisp
