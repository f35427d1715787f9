/*
 * Edits by code point rather than by byte: the line is decoded first, so a backspace takes off a
 * whole character, or nothing from an empty line.
 */
#include "engine/text/LineEditing.h"

#include "engine/text/Utf8.h"

namespace wisp {

bool TypeInto(std::string& line, std::string_view keys) {
    const size_t enter = keys.find_first_of("\r\n");
    std::u32string characters = DecodeUtf8(line);
    for (const char32_t key : DecodeUtf8(keys.substr(0, enter))) {
        if (key != U'\b')
            characters.push_back(key);
        else if (!characters.empty())
            characters.pop_back();
    }
    line = EncodeUtf8(characters);
    return enter != std::string_view::npos;
}

} // namespace wisp
