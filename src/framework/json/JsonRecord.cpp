/*
 * Moves values between C++ objects and a JSON tree, with the same mapping code for both
 * directions. Read parses a text into the tree and Write starts from an empty one; both hand a
 * root record to the visitor, which descends through Member and Item. A child record only refers
 * to its node, so the tree must outlive it. A value of the wrong kind ends in Fail, whose
 * exception carries the path, such as $.Tags[2].
 */
#include "framework/json/JsonRecord.h"

#include "framework/util/StringExtensions.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace wisp {

namespace {

constexpr int Indent = 2;
/// Copying a value recurses, so a text that nests without end could overflow the stack.
constexpr int MaxDepth = 64;

std::optional<int> ReadEnum(const Json& json, const EnumTable& table) {
    if (!json.is_string())
        return json.is_number_integer() ? ParseNumber<int>(json.dump()) : std::nullopt;
    const auto& name = json.get_ref<const std::string&>();
    for (const EnumTable::Member& member : table.Members())
        if (EqualsIgnoringCase(member.name, name))
            return member.value;
    // Names are tried before numbers, so the text "3" counts as a number only if no member bears
    // that name.
    return ParseNumber<int>(name);
}

// Gives a text without its quotes, so 12 and "12" look the same to the parsers.
std::string TextOf(const Json& json) {
    return json.is_string() ? json.get<std::string>() : json.dump();
}

} // namespace

JsonRecord::JsonRecord(Json& json, bool reading, std::string place)
    : _json(json), _reading(reading), _place(std::move(place)) {}

void JsonRecord::Read(std::string_view text, const Visitor& map) {
    // JsonError is no Json::exception, so it passes the catch below unchanged, while the library's
    // own errors are turned into JsonError, the one type that TryParseJson catches.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth)
            throw JsonError("the text nests too deeply");
        return true;
    };
    Json json;
    try {
        json = Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
    JsonRecord root(json, true, "$");
    map(root);
}

std::string JsonRecord::Write(Layout layout, const Visitor& map) {
    Json json;
    JsonRecord root(json, false, "$");
    map(root);
    // Invalid UTF-8 is replaced instead of making dump throw; an indent of -1 puts everything on
    // one line.
    return json.dump(layout == Layout::Indented ? Indent : -1, ' ', false, Json::error_handler_t::replace);
}

bool JsonRecord::IsNull() const {
    return _json.is_null();
}

// When writing, the node becomes an object before any member is mapped, so an empty table is
// written as {} and not as null.
void JsonRecord::BeginObject() {
    if (!_reading)
        _json = Json::object();
    else if (!_json.is_object())
        Fail("an object");
}

size_t JsonRecord::BeginList(size_t size) {
    if (!_reading)
        _json = Json::array_t(size);
    else if (!_json.is_array())
        Fail("a list");
    return _json.size();
}

std::vector<std::string> JsonRecord::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _json.items())
        if (entry.key() != "$type")
            keys.push_back(entry.key());
    return keys;
}

void JsonRecord::Member(std::string_view key, const Visitor& map) {
    const std::string name(key);
    // The contains test matters when reading, because operator[] would add a missing key as null.
    // An exact key wins over one in another letter case: asked for "Age", a text with both "age"
    // and "Age" gives the latter. Without a match the visitor is not run and the default stands.
    Json* value = !_reading || _json.contains(name) ? &_json[name] : nullptr;
    for (auto entry = _json.begin(); !value && entry != _json.end(); ++entry)
        if (EqualsIgnoringCase(entry.key(), key))
            value = &*entry;
    if (!value)
        return;
    JsonRecord member(*value, _reading, _place + '.' + name);
    map(member);
}

void JsonRecord::Item(size_t index, const Visitor& map) {
    JsonRecord item(_json[index], _reading, fmt::format("{}[{}]", _place, index));
    map(item);
}

int JsonRecord::MapEnum(int value, const EnumTable& table, std::optional<int> fallback) {
    if (!_reading) {
        const std::string_view name = table.NameOf(value);
        _json = name.empty() ? Json(value) : Json(name);
        return value;
    }
    if (const std::optional<int> read = ReadEnum(_json, table))
        return *read;
    // An AdType of "Native" falls back to 0, which is Unknown; an enumeration without a converter,
    // such as BannerPosition, has no fallback and fails here.
    if (!fallback || table.NameOf(*fallback).empty())
        Fail("a member of its enumeration");
    return *fallback;
}

template <class T>
void JsonRecord::MapNumber(T& value) {
    if (!_reading) {
        // By way of its shortest text, so that the float 0.1 is not written as 0.10000000149011612.
        if constexpr (std::is_floating_point_v<T>)
            _json = ParseNumber<double>(fmt::format("{}", value)).value_or(0);
        else
            _json = value;
        return;
    }
    std::string text = TextOf(_json);
    // This lets 5.0 be read into an int, as its text becomes "5".
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    const std::optional<T> number = ParseNumber<T>(text);
    if (!number)
        Fail(std::is_integral_v<T> ? "a whole number" : "a number");
    value = *number;
}

void JsonRecord::Fail(std::string_view expected) const {
    throw JsonError(fmt::format("{} is not {}", _place, expected));
}

void MapJson(JsonRecord& json, bool& value) {
    if (!json._reading) {
        json._json = value;
        return;
    }
    const std::string text = TextOf(json._json);
    if (EqualsIgnoringCase(text, "true") || text == "1")
        value = true;
    else if (EqualsIgnoringCase(text, "false") || text == "0")
        value = false;
    else
        json.Fail("true or false");
}

// The body of MapNumber is in this file and the method is private, so another number type needs an
// overload here and a friend declaration in the class.
void MapJson(JsonRecord& json, int& value) {
    json.MapNumber(value);
}

void MapJson(JsonRecord& json, int64_t& value) {
    json.MapNumber(value);
}

void MapJson(JsonRecord& json, uint32_t& value) {
    json.MapNumber(value);
}

void MapJson(JsonRecord& json, float& value) {
    json.MapNumber(value);
}

void MapJson(JsonRecord& json, double& value) {
    json.MapNumber(value);
}

// When reading, 42 or true is taken as the text "42" or "true"; only lists and objects are
// refused.
void MapJson(JsonRecord& json, std::string& value) {
    if (!json._reading)
        json._json = value;
    else if (json._json.is_structured())
        json.Fail("a text");
    else
        value = TextOf(json._json);
}

void MapJson(JsonRecord& json, DateTime& value) {
    if (!json._reading)
        json._json = value.ToIso();
    else if (const std::optional<DateTime> time = DateTime::ParseIso(TextOf(json._json)))
        value = *time;
    else
        json.Fail("a date");
}

} // namespace wisp
