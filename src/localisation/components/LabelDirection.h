#pragma once

#include <string_view>

namespace wisp {

class IDebugService;
class Label;

/// The text in Arabic script as a right-to-left label shows it. Broken tags are logged.
std::string FixArabicText(std::string_view text, IDebugService& log);

/// Gives the label a text that FixArabicText has prepared.
void SetFixedArabicText(Label& label, std::string fixed);

/// Moves a label that is aligned to one side over to the side on which lines begin.
void AlignToLineStart(Label& label, bool rightToLeft);

} // namespace wisp
