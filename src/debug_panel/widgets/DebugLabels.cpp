/*
 * Composes the text of labels and separators. Each setter stores its part and calls RefreshLabel,
 * which writes the result of the virtual GetString to the label.
 */
#include "debug_panel/widgets/DebugLabels.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <fmt/core.h>

namespace wisp {

WISP_COMPONENT(DebugLabel);
WISP_COMPONENT(DebugSeparatorLabel);

void AbstractLabel::RefreshLabel() {
    _label->SetText(GetString());
}

std::string DebugLabel::GetString() const {
    return _title.empty() ? _text : fmt::format("{}: {}", _title, _text);
}

void DebugLabel::SetTitle(std::string title) {
    _title = std::move(title);
    RefreshLabel();
}

void DebugLabel::SetText(std::string text) {
    _text = std::move(text);
    RefreshLabel();
}

std::string DebugSeparatorLabel::GetString() const {
    if (_title.empty())
        return std::string(Separator);
    const std::string spaced = "  " + _title + "  ";
    // The title replaces as many hyphens as it takes up: "Other" with its spaces is 9 characters,
    // so 9 hyphens go. A title longer than the rule leaves none.
    std::string rule(Separator.substr(std::min(spaced.size(), Separator.size())));
    return rule.insert(rule.size() / 2, "<nobr>" + spaced + "</nobr>");
}

void DebugSeparatorLabel::SetTitle(std::string title) {
    _title = std::move(title);
    RefreshLabel();
}

} // namespace wisp
