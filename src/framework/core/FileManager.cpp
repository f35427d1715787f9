/*
 * Maps relative paths into the cache folder and lets the writer do the saving, while reads look at
 * the writer's pending bytes before the disk. Text passes through Base64 on top of the byte
 * functions. Whatever deletes, moves or sets aside a file first settles its pending write.
 * Resources are read by a separate path that touches neither the folder nor the writer.
 */
#include "framework/core/FileManager.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/storage/FileWriter.h"
#include "framework/util/Encoding.h"

namespace wisp {

namespace fs = std::filesystem;

// Both pointers are dereferenced here, so neither may be null, and both objects must outlive this
// one.
FileManager::FileManager(const fs::path& dataFolder, const Resources* resources, FileWriter* writer)
    : _cacheFolder(dataFolder / CacheFolderName), _resources(*resources), _writer(*writer) {}

const fs::path& FileManager::CacheFolderPath() const {
    std::error_code reportedByTheNextWrite;
    fs::create_directories(_cacheFolder, reportedByTheNextWrite);
    return _cacheFolder;
}

// Even a mere query creates the cache folder, through CacheFolderPath.
std::optional<fs::path> FileManager::GetFileFullPath(std::string_view filePath) const {
    if (StaysInsideFolder(filePath))
        return CacheFolderPath() / filePath;
    LogWarning("Refused the path \"{}\", which leaves the cache folder", filePath);
    return std::nullopt;
}

bool FileManager::IsFileExists(std::string_view filePath) const {
    const auto file = GetFileFullPath(filePath);
    std::error_code error;
    // A file whose first write is still pending already counts as existing.
    return file && (_writer.Pending(*file) || fs::is_regular_file(*file, error));
}

bool FileManager::IsFileExistAndNotEmpty(std::string_view filePath) {
    if (const auto pending = Pending(filePath); pending && !pending->empty())
        return true;
    Settle(filePath);
    if (!IsFileExists(filePath))
        return false;
    std::error_code error;
    // On failure file_size returns the largest value, not 0, so an unreadable size ends here as
    // false and the file is not deleted.
    if (fs::file_size(_cacheFolder / filePath, error) > 0)
        return !error;
    DeleteFile(filePath);
    return false;
}

void FileManager::DeleteFile(std::string_view filePath) {
    Settle(filePath);
    std::error_code error;
    // IsFileExists also refuses paths that leave the folder. The bare join checks nothing, and an
    // absolute path would replace the folder, so the order matters.
    if (IsFileExists(filePath) && !fs::remove(_cacheFolder / filePath, error))
        LogError("Cannot delete {}: {}", filePath, error.message());
}

bool FileManager::MoveFile(std::string_view oldPath, std::string_view newPath) {
    const auto target = GetFileFullPath(newPath);
    Settle(oldPath);
    Settle(newPath);
    // A rename can replace an existing file, so the new name must be free. Both names were settled
    // first, or a late write could bring back the old file or overwrite the moved one.
    if (!target || !IsFileExists(oldPath) || IsFileExists(newPath))
        return false;
    std::error_code error;
    fs::rename(_cacheFolder / oldPath, *target, error);
    if (error)
        LogError("Cannot move {} to {}: {}", oldPath, newPath, error.message());
    return !error;
}

void FileManager::SetAside(std::string_view filePath) {
    Settle(filePath);
    if (IsFileExists(filePath))
        SetFileAside(_cacheFolder / filePath);
}

void FileManager::DeleteCache() {
    // A write still under way could put a file back after the removal.
    _writer.Wait();
    std::error_code error;
    fs::remove_all(_cacheFolder, error);
    if (error)
        LogError("Cannot delete the cache folder: {}", error.message());
}

std::string FileManager::LoadBytes(std::string_view filePath) const {
    return IsFileExists(filePath) ? Read(_cacheFolder / filePath).value_or("") : "";
}

bool FileManager::SaveBytes(std::string_view filePath, std::string_view bytes, Done done) {
    const auto file = GetFileFullPath(filePath);
    // True only says that the path was accepted and the write handed over.
    if (file)
        _writer.Replace(*file, std::string(bytes), std::move(done));
    return file.has_value();
}

Loaded<std::string> FileManager::LoadText(std::string_view filePath) const {
    if (!IsFileExists(filePath))
        return {};
    const std::optional<std::string> stored = Read(_cacheFolder / filePath);
    // Unreadable or undecodable content counts as damaged. Text that decodes to nothing gives no
    // value, but is not damaged.
    std::optional<std::string> text = stored ? DecryptFromBase64ToString(*stored) : std::nullopt;
    if (!text)
        return {std::nullopt, true};
    return {text->empty() ? std::nullopt : std::move(text)};
}

bool FileManager::SaveText(std::string_view filePath, std::string_view text, Done done) {
    return SaveBytes(filePath, EncryptToBase64(text), std::move(done));
}

bool FileManager::ReadResource(std::string_view filePath, const JsonRecord::Visitor& map) const {
    // Both "a.txt" and "a" become "a.json": without a dot, rfind gives npos and substr keeps the
    // whole path.
    const std::string path = std::string(filePath.substr(0, filePath.rfind('.'))) + ".json";
    try {
        // A missing resource leaves the map uncalled and still returns true, so the caller sees no
        // value rather than damage.
        if (const std::optional<std::string> text = _resources.TryRead(path))
            JsonRecord::Read(*text, map);
        return true;
    } catch (const JsonError& error) {
        LogError("{}: {}", path, error.what());
        return false;
    }
}

// Unlike GetFileFullPath, this neither logs a refused path nor creates the folder.
std::optional<std::string> FileManager::Pending(std::string_view filePath) const {
    return StaysInsideFolder(filePath) ? _writer.Pending(_cacheFolder / filePath) : std::nullopt;
}

// Waits only if this very file has a write pending, so other files' writes cost nothing here.
void FileManager::Settle(std::string_view filePath) const {
    if (Pending(filePath))
        _writer.Wait();
}

std::optional<std::string> FileManager::Read(const fs::path& file) const {
    std::optional<std::string> pending = _writer.Pending(file);
    return pending ? std::move(pending) : ReadFile(file);
}

} // namespace wisp
