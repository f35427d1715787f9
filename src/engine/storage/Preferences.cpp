/*
 * Keeps typed values in a map in memory and saves them as one JSON file through a FileWriter. The
 * constructor fills the map, setters and deletions change it and raise _changed, and Tick or Flush
 * hands the whole map over as text. A failed write raises _changed again when its result is
 * delivered, so the same path retries it.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Files.h"
#include "engine/storage/FileWriter.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace wisp {

Preferences::Preferences(std::filesystem::path file, FileWriter& writer)
    : _file(std::move(file)), _writer(writer) {
    // Text that the writer still holds for this path wins over the file, which then need not
    // exist. With neither, the map stays empty and nothing is set aside.
    std::optional<std::string> text = _writer.Pending(_file);
    if (std::error_code ignored; !text && !std::filesystem::exists(_file, ignored))
        return;
    if (!text)
        text = ReadFile(_file);
    if (!text || !Parse(*text)) {
        // Parse may have stored some keys before it met a bad one, so they go too: a file counts
        // whole or not at all.
        _values.clear();
        SetFileAside(_file);
    }
}

Preferences::~Preferences() {
    Flush();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    // An equal value causes no write. One of another type compares unequal, so 1.0f set over 1
    // turns the key from int to float.
    const auto found = _values.find(key);
    if (found == _values.end())
        _values.emplace(key, std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    _changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        _values.erase(found);
        _changed = true;
    }
}

void Preferences::DeleteAll() {
    _changed |= !_values.empty();
    _values.clear();
}

void Preferences::Write() {
    if (!_changed)
        return;
    _writer.Replace(_file, Serialize(), {this, [this](bool written) { _changed |= !written; }});
    _changed = false;
    _secondsWaited = 0;
}

bool Preferences::Flush() {
    Write();
    _writer.Wait();
    // The outcome reaches _changed through the callback, so it must be delivered before the result
    // below is read.
    _writer.Deliver();
    return !_changed;
}

void Preferences::Tick(float unscaledSeconds) {
    if (!_changed)
        return;
    // The wait counts from the first change, or a key that changes every frame would put it off for ever.
    _secondsWaited += unscaledSeconds;
    if (_secondsWaited >= FlushDelaySeconds)
        Write();
}

bool Preferences::Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return false;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            _values[key] = value.get<std::string>();
        else if (value.is_number_float())
            _values[key] = value.get<float>();
        else if (value.is_number_integer() && std::in_range<int>(value.get<int64_t>()))
            _values[key] = value.get<int>();
        // JSON writes a float that is not finite as null; its key then reads as absent.
        else if (!value.is_null())
            return false;
    }
    return true;
}

std::string Preferences::Serialize() const {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : _values)
        std::visit([&slot = json[key]](const auto& held) { slot = held; }, value);
    // A whole float is written as 2.0, not 2, which is how Parse tells it from an integer. Invalid
    // UTF-8 is replaced, as dump would otherwise throw.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

} // namespace wisp
