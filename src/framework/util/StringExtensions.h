#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wisp {

/// Letter case is that of ASCII, so that keys and tags are the same in every language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// Nothing unless the whole text is one finite number that fits. For int, int64_t, uint32_t, float, double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

/// Percent-encodes a value for the query of a URL; a space becomes "%20".
std::string EscapeUrlValue(std::string_view text);
/// The link that opens a mail to be finished and sent. The address goes in as it is.
std::string MailtoUrl(std::string_view address, std::string_view subject, std::string_view body);

/// Puts the values in place of "{0}" to "{9}". Other braces, and those inside the values, stay as they are.
std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& values);

namespace StringExtensions {

/// The text in a rich-text colour tag. Alpha is left out.
std::string Color(std::string_view value, wisp::Color color);

/// The text as a right-to-left label wants it: letters joined, numbers and Latin words turned round, and
/// tags and "{0}" left readable. Empty lines are dropped.
std::string FixArabicString(std::string_view text);

/// The characters in reverse order.
std::string ArabicReverseText(std::string_view source);

} // namespace StringExtensions

} // namespace wisp
