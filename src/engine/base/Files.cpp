/*
 * Reads and replaces whole files through POSIX descriptors, and vets relative paths. A replacement
 * is written beside the old file, synced and only then renamed over it, so a reader finds either
 * the old bytes or the new ones.
 */
#include "engine/base/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace wisp {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    // The mode 0644 counts only where the flags include O_CREAT.
    Descriptor(const fs::path& file, int flags) : _number(::open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    bool Sync() const { return ::fsync(_number) == 0; }
    // The number is reset as it is closed, so the destructor does not close it again; a second
    // call returns false.
    bool Close() { return IsOpen() && ::close(std::exchange(_number, -1)) == 0; }

    bool ReadAll(std::string& bytes) const {
        char block[1 << 16];
        // A count of 0 is the end of the file. A read broken off by a signal is tried again.
        for (ssize_t count = 0; (count = ::read(_number, block, sizeof block)) != 0;) {
            if (count > 0)
                bytes.append(block, static_cast<size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // One call may take only part of the bytes; the loop goes on with the rest.
            const ssize_t count = ::write(_number, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int _number;
};

} // namespace

// An empty file gives an empty string, not nothing.
std::optional<std::string> ReadFile(const fs::path& file) {
    const Descriptor input(file, O_RDONLY);
    std::string bytes;
    if (!input.IsOpen() || !input.ReadAll(bytes))
        return std::nullopt;
    return bytes;
}

bool ReplaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // It lies in the same folder because a rename can replace a file in one step only within a
    // file system.
    const fs::path temporary = fs::path(file) += ".tmp";
    // If the folder cannot be made, opening the file fails and says why.
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    // The order matters: the bytes must be on disk before the rename gives them the real name.
    if (!output.IsOpen() || !output.WriteAll(bytes) || !output.Sync() || !output.Close() ||
        ::rename(temporary.c_str(), file.c_str()) != 0) {
        LogError("Cannot write {}: {}", file.string(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // The new file is in place by now; only whether its name survives a power cut is in doubt.
    if (const Descriptor directory(folder, O_RDONLY | O_DIRECTORY); !directory.IsOpen() || !directory.Sync())
        LogWarning("Cannot sync {}: {}", folder.string(), std::strerror(errno));
    return true;
}

bool SetFileAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = fs::path(file) += ".damaged";
    // A rename would overwrite an existing target, so this looks for a free name and keeps earlier
    // damaged copies.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fs::path(file) += fmt::format(".damaged{}", number);
    fs::rename(file, aside, error);
    if (error)
        LogError("{} is damaged and cannot be set aside: {}", file.string(), error.message());
    else
        LogWarning("{} is damaged; it was set aside as {}", file.string(), aside.filename().string());
    return !error;
}

bool StaysInsideFolder(std::string_view relativePath) {
    // Works on the text alone, so the path need not exist: "a/../b" becomes "b" and passes, while
    // "a/../../b" becomes "../b" and fails. A zero byte is refused because system calls would end
    // the name there.
    const fs::path path = fs::path(relativePath).lexically_normal();
    return relativePath.find('\0') == std::string_view::npos && !path.is_absolute() &&
           (path.empty() || *path.begin() != "..");
}

} // namespace wisp
