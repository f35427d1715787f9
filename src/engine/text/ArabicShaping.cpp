#include "engine/text/ArabicShaping.h"

#include "engine/text/Utf8.h"

#include <fribidi.h>

#include <algorithm>
#include <map>
#include <vector>

namespace wisp {

namespace {

/// Stands in for a tag: it has no direction of its own.
constexpr char32_t ObjectReplacement = 0xFFFC;

bool IsDiacritic(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

std::u32string ShapeLine(std::u32string_view line) {
    std::vector<FriBidiChar> logical;
    std::map<size_t, std::u32string_view> tags;
    for (size_t i = 0; i < line.size(); ++i) {
        const size_t tagEnd = line[i] == U'<' ? line.find(U'>', i) : line.npos;
        if (tagEnd != line.npos) {
            tags[logical.size()] = line.substr(i + 1, tagEnd - i - 1);
            logical.push_back(ObjectReplacement);
            i = tagEnd;
        } else if (!IsDiacritic(line[i])) {
            logical.push_back(line[i]);
        }
    }

    std::vector<FriBidiChar> visual(logical.size());
    std::vector<FriBidiStrIndex> origins(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                         visual.data(), nullptr, origins.data(), nullptr))
        return std::u32string(line);

    std::u32string shaped;
    for (size_t i = 0; i < visual.size(); ++i) {
        if (const auto tag = tags.find(static_cast<size_t>(origins[i])); tag != tags.end())
            shaped.append(U">").append(tag->second).append(U"<");
        else if (visual[i] != FRIBIDI_CHAR_FILL) // What is left of the second letter of a ligature.
            shaped += static_cast<char32_t>(visual[i]);
    }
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
