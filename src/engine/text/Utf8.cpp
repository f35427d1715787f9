/*
 * Converts between UTF-8 bytes and code points. Neither direction fails: what is malformed or
 * invalid comes out as the replacement character. Both use the table of first codes, to reject
 * overlong forms when decoding and to choose the length when encoding.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace wisp {
namespace {

constexpr char32_t Replacement = 0xFFFD;
/// The first code that needs this many continuation bytes.
constexpr char32_t FirstCode[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned char LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};

bool IsValid(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            codes += length == 0 ? lead : Replacement;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops at a byte that continues nothing and leaves it unread, so a cut-off sequence costs
        // one replacement and the next character survives.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
            code = code << 6 | (text[at++] & 0x3F);
        codes += read == length && code >= FirstCode[length - 1] && IsValid(code) ? code : Replacement;
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t code : text) {
        if (!IsValid(code))
            code = Replacement;
        // U+20AC is below 0x10000 but not below 0x800, so two bytes follow the lead: E2 82 AC.
        int more = 3;
        while (code < FirstCode[more])
            --more;
        bytes += static_cast<char>(LeadMarks[more] | code >> 6 * more);
        while (more-- > 0)
            bytes += static_cast<char>(0x80 | (code >> 6 * more & 0x3F));
    }
    return bytes;
}

} // namespace wisp
