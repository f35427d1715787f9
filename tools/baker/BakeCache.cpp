/*
 * Keeps baked files on disk under a path computed from what they are made of, so that an earlier
 * result can be found again. EntryFor gives the path, Use tests it and renews its time, and Store
 * fills it. RemoveLongUnused goes by that time.
 */
#include "BakeCache.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace wisp {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days KeptUnused{14};

std::string Digest(const std::string& bytes) {
    gchar* const text = g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), std::ssize(bytes));
    std::string digest = text;
    g_free(text);
    return digest;
}

} // namespace

BakeCache::BakeCache(const fs::path& fallback) : _folder(fs::path(g_get_user_cache_dir()) / "wisp/pictures") {
    std::error_code ignored;
    fs::create_directories(_folder, ignored);
    // An existing folder that is read-only gives no error above, so write access is tested by
    // itself. Creating the fallback throws if it fails.
    if (::access(_folder.c_str(), W_OK) != 0) {
        _folder = fallback;
        fs::create_directories(_folder);
    }
}

fs::path BakeCache::EntryFor(const Atlas& atlas) const {
    std::string recipe = fmt::format("{}\n{}\n{}\n", WISP_BAKER_FINGERPRINT, LIBRSVG_VERSION, atlas.name);
    for (const Drawing* drawing : atlas.drawings)
        recipe += fmt::format("{}\n{}\n", drawing->Name(), Digest(drawing->Source()));
    return _folder / Digest(recipe);
}

bool BakeCache::Use(const fs::path& entry) const {
    std::error_code missing;
    // Setting the time fails on a missing path, so one call both looks for the entry and refreshes
    // it.
    fs::last_write_time(entry, fs::file_time_type::clock::now(), missing);
    return !missing;
}

void BakeCache::Store(const fs::path& entry, const BakedFiles& files) const {
    // Lying beside the entry keeps the rename within one file system, and the process id keeps two
    // processes from writing to one draft.
    const fs::path draft = fs::path(entry) += fmt::format(".{}", ::getpid());
    for (const auto& [name, bytes] : files) {
        const fs::path file = draft / name;
        fs::create_directories(file.parent_path());
        std::ofstream stream(file, std::ios::binary);
        if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
            throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    }
    std::error_code error;
    fs::rename(draft, entry, error);
    fs::remove_all(draft);
    // Another checkout may have stored the same entry meanwhile, which does as well.
    if (error && !fs::exists(entry))
        throw fs::filesystem_error("Cannot store a baked atlas", entry, error);
}

void BakeCache::RemoveLongUnused() const {
    const auto oldest = fs::file_time_type::clock::now() - KeptUnused;
    std::error_code error;
    // Drafts left by a process that was killed lie here too and go the same way.
    for (const auto& entry : fs::directory_iterator(_folder))
        if (const auto used = entry.last_write_time(error); !error && used < oldest)
            fs::remove_all(entry, error);
}

} // namespace wisp
