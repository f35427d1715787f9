/*
 * On activation, replaces the label's text with its converted form and remembers that, so a label
 * still showing it is left alone.
 */
#include "localisation/hindi/HindiTransform.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "localisation/hindi/HindiConverter.h"

namespace wisp {

WISP_COMPONENT(HindiTransform);

void HindiTransform::OnActivate() {
    auto& label = GetObject().Require<Label>();
    if (label.Text() == _converted)
        return;
    _converted = HindiConverter().Convert(label.Text());
    label.SetText(_converted);
}

} // namespace wisp
