#pragma once

#include "engine/base/Owner.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace wisp {

class FileWriter;

/// Integers, floats and strings by key, kept from one run to the next. They live in memory, so reading and
/// writing them every frame is cheap.
///
/// A key holds one value of one type: a getter of another type answers its fallback.
class Preferences : public Owner {
public:
    /// The longest that a change waits before it starts on its way to the disk.
    static constexpr float FlushDelaySeconds = 3;

    /// A damaged file is set aside, and the preferences start empty. The writer must outlive them.
    Preferences(std::filesystem::path file, FileWriter& writer);
    /// Flushes.
    ~Preferences() override;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Sends every change to the writer, ahead of whatever is asked of it next. A failure is logged, and the
    /// write is tried again later.
    void Write();
    /// Returns when every change, and all that the writer was asked before, is on the disk.
    bool Flush();
    /// Sends changes that have waited long enough to the writer: a frame never waits for the disk.
    void Tick(float unscaledSeconds);

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool Parse(const std::string& text);
    std::string Serialize() const;
    std::filesystem::path _file;
    FileWriter& _writer;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    float _secondsWaited = 0;
};

} // namespace wisp
