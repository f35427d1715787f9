#include "kova/ServerInput.h"

#include "framework/json/JsonRecord.h"
#include "framework/util/StringExtensions.h"

#include <algorithm>

namespace wisp::Kova::ServerInput {

namespace {

/// Well within what a file system allows, also with a suffix.
constexpr size_t MaxSegmentBytes = 160;
// Room for a list of well over a thousand apps.
constexpr size_t MaxJsonBytes = 1 << 20;
constexpr int MaxJsonValues = 10'000;

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; });
}

} // namespace

bool IsSafeSegment(std::string_view text) {
    return !text.empty() && text.size() <= MaxSegmentBytes && text != "." && text != ".." &&
           text.find_first_of("/\\:?#%") == std::string_view::npos && !HasControlCharacter(text);
}

bool IsSafeLink(std::string_view url) {
    const size_t end = url.find("://");
    const std::string scheme = end == std::string_view::npos ? "" : ToLower(url.substr(0, end));
    return (scheme == "http" || scheme == "https" || scheme == "market") && !HasControlCharacter(url);
}

bool IsModestJson(std::string_view text) {
    const auto precedesValue = [](char mark) { return mark == ',' || mark == '[' || mark == '{'; };
    if (text.size() > MaxJsonBytes || std::ranges::count_if(text, precedesValue) > MaxJsonValues)
        return false;
    try {
        JsonRecord::Read(text, [](JsonRecord&) {}); // Which limits the depth.
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

} // namespace wisp::Kova::ServerInput
