/*
 * Prepares text and labels for right-to-left scripts, and moves alignment from one side to the
 * other.
 */
#include "localisation/components/LabelDirection.h"

#include "engine/text/Label.h"
#include "framework/logging/IDebugService.h"
#include "framework/util/StringExtensions.h"

#include <algorithm>

namespace wisp {

std::string FixArabicText(std::string_view text, IDebugService& log) {
    std::string fixed = StringExtensions::FixArabicString(text);
    // Only the numbers of brackets are compared, not their order or nesting. The text is returned
    // either way.
    if (std::ranges::count(fixed, '<') != std::ranges::count(fixed, '>'))
        log.Log("Localization error: tags commas not equals");
    return fixed;
}

void SetFixedArabicText(Label& label, std::string fixed) {
    label.SetRightToLeft(true);
    label.SetText(std::move(fixed));
}

void AlignToLineStart(Label& label, bool rightToLeft) {
    // Works on the enumerator's name, so each name with "Left" needs a twin with "Right". A name
    // with neither stays as it is, and a repeated call with the same direction changes nothing.
    const std::string name(NameOf(label.Format().alignment));
    const std::string mirrored =
        rightToLeft ? ReplaceAll(name, "Left", "Right") : ReplaceAll(name, "Right", "Left");
    label.SetAlignment(ParseEnum<TextAlignment>(mirrored).value());
}

} // namespace wisp
