#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wisp {

// Each of the readers answers nothing for a text that its writer could not have written.

/// One line of standard Base64, with padding.
std::string EncryptToBase64(std::string_view bytes);
/// The padding may be missing; white space is skipped.
std::optional<std::string> DecryptFromBase64ToString(std::string_view text);

/// Base64 of the text's length, as four bytes with the lowest first, followed by its gzip stream.
std::string CompressString(std::string_view text);
std::optional<std::string> DecompressString(std::string_view compressedText);

} // namespace wisp
