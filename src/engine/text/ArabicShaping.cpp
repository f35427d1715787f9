#include "engine/text/ArabicShaping.h"

#include "engine/text/Utf8.h"

#include <fribidi.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace wisp {

namespace {

bool IsDiacritic(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

/// A tag, with the place in the line's letters before which it stood.
struct Tag {
    std::u32string_view text;
    size_t at = 0;
    /// That of the tag that closes it, for a tag that opens one.
    std::optional<size_t> closedBy;
    bool closes = false;
};

std::u32string_view TagName(std::u32string_view text) {
    if (text.starts_with(U'/'))
        text.remove_prefix(1);
    return text.substr(0, text.find_first_of(U"= "));
}

/// Pairs each closing tag with the nearest tag of its name that is still open.
void PairTags(std::vector<Tag>& tags) {
    std::vector<size_t> open;
    for (size_t i = 0; i < tags.size(); ++i) {
        if (!tags[i].text.starts_with(U'/')) {
            open.push_back(i);
        } else if (!open.empty() && TagName(tags[open.back()].text) == TagName(tags[i].text)) {
            // A pair around nothing stays where it is, as a tag without a partner does.
            if (tags[open.back()].at < tags[i].at) {
                tags[open.back()].closedBy = i;
                tags[i].closes = true;
            }
            open.pop_back();
        }
    }
}

std::u32string Bracketed(std::u32string_view text) {
    return std::u32string(U">").append(text).append(U"<");
}

std::u32string ShapeLine(std::u32string_view line) {
    std::vector<FriBidiChar> logical;
    std::vector<Tag> tags;
    for (size_t i = 0; i < line.size(); ++i) {
        const size_t tagEnd = line[i] == U'<' ? line.find(U'>', i) : line.npos;
        if (tagEnd != line.npos) {
            tags.push_back({.text = line.substr(i + 1, tagEnd - i - 1), .at = logical.size()});
            i = tagEnd;
        } else if (!IsDiacritic(line[i])) {
            logical.push_back(line[i]);
        }
    }
    PairTags(tags);

    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    std::vector<FriBidiChar> visual(logical.size());
    std::vector<FriBidiStrIndex> origins(logical.size());
    std::vector<FriBidiLevel> levels(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (length > 0 && !fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr,
                                       origins.data(), levels.data()))
        return std::u32string(line);

    // The line is built as a right-to-left label reads it, from the right, and turned round at the end. A
    // pair of tags encloses letters, which the reordering may scatter: it opens and closes around each run
    // of them that stays together, inside the pairs that enclose it, so that tags always nest. Any other tag
    // keeps to the letter that followed it, on the side from which that letter is read.
    std::vector<std::u32string> read;
    std::vector<size_t> open;
    const auto encloses = [&](size_t tag, size_t letter) {
        return tags[tag].closedBy && tags[tag].at <= letter && letter < tags[*tags[tag].closedBy].at;
    };
    const auto placed = [&](size_t letter) {
        std::vector<std::u32string> found;
        for (const Tag& tag : tags)
            if (!tag.closedBy && !tag.closes && tag.at == letter)
                found.push_back(Bracketed(tag.text));
        return found;
    };
    for (size_t i = logical.size(); i-- > 0;) {
        const auto letter = static_cast<size_t>(origins[i]);
        std::vector<size_t> wanted;
        for (size_t tag = 0; tag < tags.size(); ++tag)
            if (encloses(tag, letter))
                wanted.push_back(tag);
        size_t kept = 0;
        while (kept < open.size() && kept < wanted.size() && open[kept] == wanted[kept])
            ++kept;
        for (; open.size() > kept; open.pop_back())
            read.push_back(Bracketed(tags[*tags[open.back()].closedBy].text));
        for (size_t tag = kept; tag < wanted.size(); ++tag) {
            open.push_back(wanted[tag]);
            read.push_back(Bracketed(tags[wanted[tag]].text));
        }
        const bool fromTheRight = levels[letter] % 2 == 1;
        const auto alone = placed(letter);
        if (fromTheRight)
            read.insert(read.end(), alone.begin(), alone.end());
        if (visual[i] != FRIBIDI_CHAR_FILL) // What is left of the second letter of a ligature.
            read.emplace_back(1, static_cast<char32_t>(visual[i]));
        if (!fromTheRight)
            read.insert(read.end(), alone.begin(), alone.end());
    }
    for (; !open.empty(); open.pop_back())
        read.push_back(Bracketed(tags[*tags[open.back()].closedBy].text));
    for (const std::u32string& tag : placed(logical.size()))
        read.push_back(tag);

    std::u32string shaped;
    for (auto part = read.rbegin(); part != read.rend(); ++part)
        shaped += *part;
    return shaped;
}

} // namespace

std::string ShapeArabicLetters(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::u32string shaped;
    for (size_t start = 0; start < characters.size();) {
        const size_t end = std::min(characters.find(U'\n', start), characters.size());
        shaped += ShapeLine(std::u32string_view(characters).substr(start, end - start));
        shaped += characters.substr(end, 1);
        start = end + 1;
    }
    return EncodeUtf8(shaped);
}

} // namespace wisp
