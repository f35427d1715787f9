#pragma once

#include <string_view>

namespace wisp {

class IDebugService;
class Label;

/// Gives the label a text in Arabic script, joined and set from right to left. Broken tags are logged.
void SetArabicText(Label& label, std::string_view text, IDebugService& log);

/// Moves a label that is aligned to one side over to the side on which lines begin.
void AlignToLineStart(Label& label, bool rightToLeft);

} // namespace wisp
