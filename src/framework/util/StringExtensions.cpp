/*
 * Handles ASCII letter case, replacing, number parsing, placeholders, URL escaping and
 * right-to-left text. The case functions work byte by byte and leave the bytes of other UTF-8
 * characters alone. FixArabicString takes the longest path: it reverses the line order, shapes the
 * letters, reverses the characters and then repairs tags and placeholders.
 */
#include "framework/util/StringExtensions.h"

#include "engine/text/ArabicShaping.h"
#include "engine/text/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace wisp {

namespace {

char UpperOf(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerOf(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// FixArabicString reverses the whole text afterwards, which puts the lines back in order: lines
// "ab" and "cd" become "cd" and "ab" here, then "ba" and "dc" there.
std::string ReverseLines(std::string_view text) {
    std::string reversed;
    while (!text.empty()) {
        const size_t start = text.rfind('\n') + 1;
        if (start < text.size())
            reversed.append(reversed.empty() ? "" : "\n").append(text.substr(start));
        text = text.substr(0, start == 0 ? 0 : start - 1);
    }
    return reversed;
}

void ReverseInsideTags(std::string& text) {
    for (size_t open = text.find('<'); open != text.npos;) {
        const size_t close = text.find('>', open);
        if (close == text.npos)
            return;
        const size_t length = close - open - 1;
        // Reversal keeps the byte length of well-formed text, so `close` still marks the '>' and
        // the search can go on from it.
        text.replace(open + 1, length, StringExtensions::ArabicReverseText(text.substr(open + 1, length)));
        open = text.find('<', close);
    }
}

} // namespace

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperOf);
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerOf);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerOf, LowerOf);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern would match everywhere and the loop would not end.
    if (from.empty())
        return text;
    // The search resumes after the inserted text, so replacing "a" with "aa" ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12px" fails because `stop` falls short of the end. std::from_chars also reads "inf" and
    // "nan", which isfinite refuses.
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// The template's body is in this file, so a type used elsewhere needs a line here to link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<uint32_t> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& values) {
    std::string text;
    while (!format.empty()) {
        const bool braced = format.size() >= 3 && format[0] == '{' && format[2] == '}';
        // A character below '0' wraps round to a huge index and counts as unknown. One character
        // is then copied as it is: with the single value "x", "{0}{5}" gives "x{5}".
        const size_t index = braced ? static_cast<size_t>(format[1] - '0') : values.size();
        const bool known = index < values.size();
        text += known ? values[index] : format.substr(0, 1);
        format.remove_prefix(known ? 3 : 1);
    }
    return text;
}

std::string MailtoUrl(std::string_view address, std::string_view subject, std::string_view body) {
    return fmt::format("mailto:{}?subject={}&body={}", address, EscapeUrlValue(subject),
                       EscapeUrlValue(body));
}

std::string EscapeUrlValue(std::string_view text) {
    constexpr std::string_view Unreserved = "abcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        // LowerOf lets capitals pass a list of small letters. The rest is escaped byte by byte:
        // "é" becomes "%C3%A9".
        if (Unreserved.find(LowerOf(c)) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string StringExtensions::Color(std::string_view value, wisp::Color color) {
    // A channel of 0.5 gives 127.5, which rounds to 128 and prints as 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       value);
}

std::string StringExtensions::FixArabicString(std::string_view text) {
    std::string fixed = ArabicReverseText(ShapeArabicLetters(ReverseLines(text)));
    ReverseInsideTags(fixed);
    // The reversal turned "{0}" into "}0{", which FillPlaceholders would not recognise.
    return ReplaceAll(ReplaceAll(std::move(fixed), "}0{", "{0}"), "،0{}", "{0}،");
}

std::string StringExtensions::ArabicReverseText(std::string_view source) {
    // Works on code points, since reversing the bytes would break characters of more than one
    // byte.
    std::u32string characters = DecodeUtf8(source);
    std::ranges::reverse(characters);
    return EncodeUtf8(characters);
}

} // namespace wisp
