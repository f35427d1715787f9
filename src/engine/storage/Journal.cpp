/*
 * Appends JSON entries to a capped file, one per line. Append trims the file through KeepNewest
 * when the next line would pass the cap, then writes at the end. Trimming relies on the dump
 * escaping line breaks inside texts, so that each newline ends an entry.
 */
#include "engine/storage/Journal.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace wisp {

Journal::Journal(std::filesystem::path file, size_t capBytes) : _file(std::move(file)), _capBytes(capBytes) {}

void Journal::Append(const Json& entry) {
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    // Trimming leaves less than half the cap, so a line of at most the other half fits afterwards.
    if (line.size() > _capBytes / 2) {
        LogWarning("An entry of {} bytes is too long for {}", line.size(), _file.string());
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    const uintmax_t size = std::filesystem::file_size(_file, error);
    // A file that does not exist yet sets the error, and there is nothing to trim.
    if (!error && size + line.size() > _capBytes && !KeepNewest(_capBytes / 2))
        return;

    std::fstream file(_file, std::ios::in | std::ios::out | std::ios::app | std::ios::binary);
    // A run that was killed in mid-line must not spoil this entry too.
    const bool torn = file.seekg(-1, std::ios::end) && file.get() != '\n';
    // Seeking back in a new, empty file fails, and the write would fail too if that state stayed.
    file.clear();
    if (!(file << (torn ? "\n" : "") << line << std::flush))
        LogError("Cannot append to {}", _file.string());
}

bool Journal::KeepNewest(size_t bytes) const {
    const std::string text = ReadFile(_file).value_or("");
    // The cut falls after the first newline in the last `bytes` bytes, so a partly covered line is
    // dropped whole. Without a newline there, nothing is kept.
    const size_t cut = text.find('\n', text.size() - std::min(bytes, text.size()));
    return ReplaceFile(_file, cut == text.npos ? "" : std::string_view(text).substr(cut + 1));
}

} // namespace wisp
