#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Resources.h"
#include "framework/json/JsonRecord.h"

#include <filesystem>

namespace wisp {

class FileWriter;

/// What came of reading a file: its value, or none because the file is missing or empty, or is damaged.
template <class T>
struct Loaded : std::optional<T> {
    /// The file exists, but could not be read or understood.
    bool damaged = false;
};

/// The app's own files, by paths relative to its cache folder, and the JSON among its resources.
///
/// A path that is absolute or climbs out of the folder is logged and refused: it reads as missing and
/// cannot be written. Files are replaced whole by the writer, in the order asked for, and a read sees the
/// newest bytes asked for even before they are on the disk. A write that fails is logged and tells `done`.
class FileManager {
public:
    static constexpr std::string_view CacheFolderName = "AppCache";
    /// Gets whether the file reached the disk, in a later frame.
    using Done = Callback<bool>;

    FileManager(const std::filesystem::path& dataFolder, const Resources* resources, FileWriter* writer);

    /// Makes the folder if need be.
    const std::filesystem::path& CacheFolderPath() const;
    std::optional<std::filesystem::path> GetFileFullPath(std::string_view filePath) const;

    bool IsFileExists(std::string_view filePath) const;
    /// Deletes an empty file.
    bool IsFileExistAndNotEmpty(std::string_view filePath);
    // These wait for a write of the file that is under way, which would undo them.
    void DeleteFile(std::string_view filePath);
    /// Never replaces a file.
    bool MoveFile(std::string_view oldPath, std::string_view newPath);
    /// Keeps a damaged file under another name, out of the way of the next save.
    void SetAside(std::string_view filePath);
    void DeleteCache();

    /// Empty for a file that is missing or unreadable.
    std::string LoadBytes(std::string_view filePath) const;
    /// False for a refused path; whether the bytes reached the disk goes to `done`.
    bool SaveBytes(std::string_view filePath, std::string_view bytes, Done done = {});

    /// A text is stored as Base64.
    Loaded<std::string> LoadText(std::string_view filePath) const;
    bool SaveText(std::string_view filePath, std::string_view text, Done done = {});

    /// A record is stored as the text of its indented JSON.
    template <class T>
    Loaded<T> Load(std::string_view filePath) const {
        const Loaded<std::string> text = LoadText(filePath);
        try {
            return {text ? ParseJson<T>(*text) : std::nullopt, text.damaged};
        } catch (const JsonError&) {
            return {std::nullopt, true};
        }
    }
    template <class T>
    bool Save(std::string_view filePath, const T& data, Done done = {}) {
        return SaveText(filePath, ToJsonText(data, JsonRecord::Layout::Indented), std::move(done));
    }

    /// The path may leave out the extension. A resource that is damaged is logged too.
    template <class T>
    Loaded<T> LoadFromResources(std::string_view filePath) const {
        Loaded<T> loaded;
        if (!ReadResource(filePath, [&loaded](JsonRecord& json) { json.Map<std::optional<T>>(loaded); }))
            return {std::nullopt, true};
        return loaded;
    }

private:
    /// False for a damaged resource.
    bool ReadResource(std::string_view filePath, const JsonRecord::Visitor& map) const;
    /// The bytes that a read of the file must see, or none for a missing or unreadable one.
    std::optional<std::string> Read(const std::filesystem::path& file) const;
    std::optional<std::string> Pending(std::string_view filePath) const;
    void Settle(std::string_view filePath) const;

    std::filesystem::path _cacheFolder;
    const Resources& _resources;
    FileWriter& _writer;
};

namespace Obsolete {

/// The older layer over the same files, which takes names and adds ".dat". The progress file goes through it.
class FileManager {
public:
    explicit FileManager(wisp::FileManager& files) : _files(files) {}

    const std::filesystem::path& CacheFolderPath() const { return _files.CacheFolderPath(); }

    bool IsFileExists(std::string_view name) const { return _files.IsFileExists(PathOf(name)); }
    void DeleteFile(std::string_view name) { _files.DeleteFile(PathOf(name)); }
    void SetAside(std::string_view name) { _files.SetAside(PathOf(name)); }
    void DeleteCache() { _files.DeleteCache(); }

    Loaded<std::string> LoadText(std::string_view name) const { return _files.LoadText(PathOf(name)); }
    bool SaveText(std::string_view name, std::string_view text) {
        return _files.SaveText(PathOf(name), text);
    }

    template <class T>
    Loaded<T> LoadData(std::string_view name) const {
        return _files.Load<T>(PathOf(name));
    }
    template <class T>
    bool SaveData(std::string_view name, const T& data) {
        return _files.Save(PathOf(name), data);
    }
    template <class T>
    Loaded<T> LoadFromResources(std::string_view filePath) const {
        return _files.LoadFromResources<T>(filePath);
    }
    template <class T>
    Loaded<T> LoadConfigFromResources(std::string_view name, bool isConfig) const {
        return LoadFromResources<T>((isConfig ? "Configs/" : "") + std::string(name));
    }

private:
    static std::string PathOf(std::string_view name) { return std::string(name) + ".dat"; }

    wisp::FileManager& _files;
};

} // namespace Obsolete

} // namespace wisp
