/*
 * Reads attribute text by cutting one piece after another off the front of a string view until
 * none is left. ParseTransform takes one function at a time, lets ParseNumbers read its arguments
 * and TransformStep make a matrix of them, and gives up the whole list at the first piece that
 * fails. The ids from UrlReferences are views into the caller's text, which must outlive them.
 */
#include "SvgSyntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wisp {
namespace {

constexpr std::string_view Separators = " \t\r\n,";

std::string_view Skip(std::string_view text, std::string_view characters) {
    // The search gives npos when no other character is left; capped at the size, it yields an
    // empty view where substr would throw.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

Affine Translation(Vec2 by) {
    return {.origin = by};
}

std::optional<Affine> TransformStep(std::string_view name, const std::vector<float>& n) {
    const size_t count = n.size();
    if (name == "matrix" && count == 6)
        return Affine{{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}};
    if (name == "translate" && (count == 1 || count == 2))
        return Translation({n[0], count == 2 ? n[1] : 0});
    // A lone number is both front and back, so scale(2) doubles both axes.
    if (name == "scale" && (count == 1 || count == 2))
        return Affine::From({}, 0, {n.front(), n.back()});
    if (name == "rotate" && (count == 1 || count == 3)) {
        const Vec2 center = count == 3 ? Vec2(n[1], n[2]) : Vec2();
        // The right factor acts first: it brings the centre to the origin, and the left one turns
        // and moves back.
        return Affine::From(center, n[0], {1, 1}) * Translation(-center);
    }
    if (name == "skewX" && count == 1)
        return Affine{.y = {std::tan(Radians(n[0])), 1}};
    if (name == "skewY" && count == 1)
        return Affine{.x = {1, std::tan(Radians(n[0]))}};
    return std::nullopt;
}

} // namespace

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    while (!(text = Skip(text, Separators)).empty()) {
        // from_chars accepts a minus but no plus. It stops where the number ends, so "10-5" gives
        // 10 and -5 without a separator.
        text = Skip(text, "+");
        float number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || !std::isfinite(number))
            return std::nullopt;
        numbers.push_back(number);
        text.remove_prefix(end - text.data());
    }
    return numbers;
}

std::optional<Affine> ParseTransform(std::string_view text) {
    Affine transform;
    while (!(text = Skip(text, Separators)).empty()) {
        const size_t open = text.find('('), close = text.find(')');
        // npos is the largest value, so a missing "(" also counts as lying after the ")".
        if (close == text.npos || open > close)
            return std::nullopt;
        const auto numbers = ParseNumbers(text.substr(open + 1, close - open - 1));
        const auto name = text.substr(0, std::min(open, text.find_first_of(Separators)));
        const auto step = numbers ? TransformStep(name, *numbers) : std::nullopt;
        if (!step)
            return std::nullopt;
        // The last function in the text acts on a point first: "translate(10) scale(2)" takes x =
        // 3 to 6, then to 16.
        transform = transform * *step;
        text.remove_prefix(close + 1);
    }
    return transform;
}

std::vector<std::string_view> UrlReferences(std::string_view text) {
    constexpr std::string_view Opening = "url(";
    std::vector<std::string_view> ids;
    for (size_t at = 0; (at = text.find(Opening)) != text.npos;) {
        text = Skip(text.substr(at + Opening.size()), " '\"#");
        ids.push_back(text.substr(0, text.find_first_of(" '\")")));
    }
    return ids;
}

} // namespace wisp
