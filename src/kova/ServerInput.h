#pragma once

#include <string_view>

namespace wisp::Kova::ServerInput {

/// Whether a server's text can stand for the name of one file or folder, in a path and in a URL alike.
bool IsSafeSegment(std::string_view text);

/// Whether a link that a server gave may be opened: a web page or a store page, and nothing else.
bool IsSafeLink(std::string_view url);

/// Whether a server's text is JSON that can be read within a frame or so. Parsing takes time by the square of
/// a list's length, so a megabyte of empty records would freeze the game for minutes.
bool IsModestJson(std::string_view text);

} // namespace wisp::Kova::ServerInput
