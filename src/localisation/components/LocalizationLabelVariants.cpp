/*
 * Decorates the text that LocalizationLabel puts in its labels, with sprites at its ends, a colour
 * and height per letter, or an animated ending. Each Refresh runs the base one first, which sets
 * the plain text again, so decorations do not pile up when the language changes. The animated
 * variant also keeps a routine going between refreshes.
 */
#include "localisation/components/LocalizationLabelVariants.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

#include <cmath>

namespace wisp {
namespace {

// A blank name drops the padding as well as the tag, so a missing symbol leaves no stray space at
// that end of the text.
std::string SpriteTag(std::string_view before, const std::string& name, std::string_view after) {
    const bool blank = name.find_first_not_of(" \t\r\n") == name.npos;
    return blank ? "" : fmt::format("{}<sprite name=\"{}\">{}", before, name, after);
}

// Rounds to the nearest step: 0.5 gives 127.5, hence 128, which Decorate writes as 80.
long Byte(float channel) {
    return std::lround(Clamp01(channel) * 255);
}

// Counts decoded characters, not bytes, because the result goes into a limit on visible
// characters.
int CountCharacters(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

} // namespace

WISP_COMPONENT(LocalizationLabelWithBorderSprites);
WISP_COMPONENT(StairsLocalizationLabel);
WISP_COMPONENT(LocalizationLabelWithEndLineAnimation);

void LocalizationLabelWithBorderSprites::Describe(Fields& fields) {
    LocalizationLabel::Describe(fields);
    fields.Authored("leftSymbol", _leftSymbol).Authored("rightSymbol", _rightSymbol);
}

void LocalizationLabelWithBorderSprites::Refresh(const std::string& languageCode) {
    LocalizationLabel::Refresh(languageCode);
    for (Label* label : _labels)
        label->SetText(SpriteTag("", _leftSymbol, " ") + label->Text() + SpriteTag(" ", _rightSymbol, ""));
}

void StairsLocalizationLabel::CharacterInfo::Describe(Fields& fields) {
    fields.Authored("charColor", charColor).Authored("charOffset", charOffset);
}

void StairsLocalizationLabel::Describe(Fields& fields) {
    LocalizationLabel::Describe(fields);
    fields.Authored("titlePattern", _titlePattern);
}

void StairsLocalizationLabel::Refresh(const std::string& languageCode) {
    LocalizationLabel::Refresh(languageCode);
    // Decorate takes a remainder by the pattern's size, so an empty pattern must not reach it.
    if (_labels.empty() || _titlePattern.empty())
        return;
    const std::string text = Decorate(_labels.front()->Text());
    for (Label* label : _labels)
        label->SetText(text);
}

std::string StairsLocalizationLabel::Decorate(std::string_view text) const {
    constexpr std::u32string_view BetweenWords = U" \r\n|";
    const std::u32string characters = DecodeUtf8(text);
    std::string decorated;
    for (size_t i = 0, letters = 0; i < characters.size();) {
        // A tag is copied whole and uses up no pattern entry. A "<" with no ">" after it counts as
        // a letter.
        const size_t tagEnd = characters[i] == U'<' ? characters.find(U'>', i) : characters.npos;
        const size_t length = tagEnd == characters.npos ? 1 : tagEnd - i + 1;
        const std::string piece = EncodeUtf8(characters.substr(i, length));
        if (length > 1 || BetweenWords.find(characters[i]) != BetweenWords.npos) {
            decorated += piece;
        } else {
            // Only letters advance the pattern: with two entries, "ab c" gives a the first, b the
            // second and c the first again.
            const auto& [color, offset] = _titlePattern[letters++ % _titlePattern.size()];
            decorated += fmt::format("<voffset={}><color=#{:02X}{:02X}{:02X}>{}</color></voffset>", offset,
                                     Byte(color.r), Byte(color.g), Byte(color.b), piece);
        }
        i += length;
    }
    return decorated;
}

void LocalizationLabelWithEndLineAnimation::Describe(Fields& fields) {
    LocalizationLabel::Describe(fields);
    fields.Authored("timeOffset", _timeOffset).Authored("lineEnding", _lineEnding);
}

void LocalizationLabelWithEndLineAnimation::Refresh(const std::string& languageCode) {
    LocalizationLabel::Refresh(languageCode);
    // The old routine would go on setting a limit counted from the previous text. It is stopped
    // even when there are no labels.
    StopRoutines();
    if (_labels.empty())
        return;
    // Counted before the ending is added, so that the limit can stop just short of it.
    const int originVisibleCount = CountCharacters(_labels.front()->ShownText());
    for (Label* label : _labels)
        label->SetText(label->Text() + _lineEnding);
    Start(Animate(originVisibleCount));
}

Routine LocalizationLabelWithEndLineAnimation::Animate(int originVisibleCount) {
    // With "..." the number shown runs 0, 1, 2, 3 and back to 0. The added one lets the whole
    // ending show, and keeps the divisor above zero when the ending is empty. The loop has no end
    // of its own; the next Refresh stops it.
    for (int shown = 0;; shown = (shown + 1) % (CountCharacters(_lineEnding) + 1)) {
        for (Label* label : _labels)
            label->SetMaxVisibleCharacters(originVisibleCount + shown);
        co_await Seconds(_timeOffset);
    }
}

} // namespace wisp
