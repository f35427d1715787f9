#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Json.h"
#include "framework/json/DefaultUnknownEnumConverter.h"
#include "framework/util/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wisp {

// Saved and downloaded JSON as plain structs. A record names each member once, for both directions:
//
//     struct UserInfoData {
//         void Map(JsonRecord& json) { json("Age", age)("UserId", userId); }
//
//         std::optional<int> age;
//         std::string userId;
//     };
//
// Such text may come from an older or a later version, so reading is lenient, unlike that of authored
// content: a missing key or a null keeps the member's default, unknown keys ("$type" among them) are ignored,
// keys and enumeration members match in any letter case, and numbers and flags may stand in quotes.

/// The text is not JSON, or a value is of the wrong kind. The message names the place.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One place in a JSON text that is being read or written. Another type than those below joins with a
/// `MapJson(JsonRecord&, T&)` of its own.
class JsonRecord {
public:
    using Visitor = std::function<void(JsonRecord&)>;
    enum class Layout { Compact, Indented };

    /// Throws a JsonError.
    static void Read(std::string_view text, const Visitor& map);
    static std::string Write(Layout layout, const Visitor& map);

    /// Maps the member of this key.
    template <class T>
    JsonRecord& operator()(std::string_view key, T& value) {
        Member(key, [&value](JsonRecord& member) { member.Map(value); });
        return *this;
    }

    template <class T>
    void Map(T& value) {
        if (IsReading() && IsNull()) {
            if constexpr (requires { value = std::nullopt; })
                value = std::nullopt;
        } else if constexpr (requires { value.Map(*this); }) {
            BeginObject();
            value.Map(*this);
        } else {
            MapJson(*this, value);
        }
    }

    bool IsReading() const { return _reading; }

private:
    friend void MapJson(JsonRecord& json, bool& value);
    friend void MapJson(JsonRecord& json, int& value);
    friend void MapJson(JsonRecord& json, int64_t& value);
    friend void MapJson(JsonRecord& json, uint32_t& value);
    friend void MapJson(JsonRecord& json, float& value);
    friend void MapJson(JsonRecord& json, double& value);
    friend void MapJson(JsonRecord& json, std::string& value);
    friend void MapJson(JsonRecord& json, DateTime& value);

    template <NamedEnum E>
    friend void MapJson(JsonRecord& json, E& value) {
        std::optional<int> fallback;
        if constexpr (requires { JsonConverterOf(value); })
            fallback = JsonConverterOf(value).defaultValue;
        value = static_cast<E>(json.MapEnum(static_cast<int>(value), EnumTable::Of<E>(), fallback));
    }

    template <class T>
    friend void MapJson(JsonRecord& json, std::optional<T>& value) {
        if (json.IsReading())
            value.emplace();
        if (value)
            json.Map(*value);
    }

    template <class T>
    friend void MapJson(JsonRecord& json, std::vector<T>& list) {
        const size_t size = json.BeginList(list.size());
        if (json.IsReading())
            list = std::vector<T>(size);
        for (size_t i = 0; i < size; ++i) {
            T item = std::move(list[i]); // A list of flags has no element to refer to.
            json.Item(i, [&item](JsonRecord& place) { place.Map(item); });
            list[i] = std::move(item);
        }
    }

    template <class T, class Less>
    friend void MapJson(JsonRecord& json, std::map<std::string, T, Less>& table) {
        json.BeginObject();
        if (json.IsReading()) {
            table.clear();
            for (const std::string& key : json.Keys())
                table.try_emplace(key);
        }
        for (auto& [key, value] : table)
            json(key, value);
    }

    JsonRecord(Json& json, bool reading, std::string place);

    bool IsNull() const;
    void BeginObject();
    /// Answers the size of the list: the one given when writing, the one found when reading.
    size_t BeginList(size_t size);
    std::vector<std::string> Keys() const;
    void Member(std::string_view key, const Visitor& map);
    void Item(size_t index, const Visitor& map);
    int MapEnum(int value, const EnumTable& table, std::optional<int> fallback);
    template <class T>
    void MapNumber(T& value);
    [[noreturn]] void Fail(std::string_view expected) const;

    Json& _json;
    bool _reading;
    std::string _place;
};

/// Nothing for the text "null". Throws a JsonError.
template <class T>
std::optional<T> ParseJson(std::string_view text) {
    std::optional<T> value;
    JsonRecord::Read(text, [&value](JsonRecord& json) { json.Map(value); });
    return value;
}

/// Nothing for a text that is not a T.
template <class T>
std::optional<T> TryParseJson(std::string_view text) {
    try {
        return ParseJson<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Members in the order mapped, enumerations by name, an empty optional as null.
template <class T>
std::string ToJsonText(T value, JsonRecord::Layout layout = JsonRecord::Layout::Compact) {
    return JsonRecord::Write(layout, [&value](JsonRecord& json) { json.Map(value); });
}

} // namespace wisp
