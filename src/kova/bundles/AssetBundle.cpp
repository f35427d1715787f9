/*
 * Reads entries straight out of a zip archive held in memory, through libzip. Open returns an
 * object only if libzip accepted the bytes, so Read can rely on a valid handle.
 */
#include "kova/bundles/AssetBundle.h"

#include <zip.h>

namespace wisp {

namespace {

constexpr zip_uint64_t MaxEntryBytes = 64 << 20;

} // namespace

std::unique_ptr<AssetBundle> AssetBundle::Open(std::string archive) {
    std::unique_ptr<AssetBundle> bundle(new AssetBundle(std::move(archive)));
    return bundle->_zip ? std::move(bundle) : nullptr;
}

// The source neither copies nor frees the buffer, so _archive must stay unchanged for as long as
// _zip is open.
AssetBundle::AssetBundle(std::string archive) : _archive(std::move(archive)) {
    zip_source_t* source = zip_source_buffer_create(_archive.data(), _archive.size(), 0, nullptr);
    _zip = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    // A successful open takes over the source; after a failed one it still belongs to us.
    if (!_zip)
        zip_source_free(source);
}

// Discarding closes the archive without writing. It runs before _archive is destroyed, and accepts
// the null handle of a failed open.
AssetBundle::~AssetBundle() {
    zip_discard(_zip);
}

std::optional<std::string> AssetBundle::Read(const std::string& path) const {
    zip_stat_t entry;
    // The size is checked before the buffer below is allocated, so an entry that claims more than
    // 64 MiB costs no memory.
    if (zip_stat(_zip, path.c_str(), 0, &entry) != 0 || entry.size > MaxEntryBytes)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_zip, entry.index, 0),
                                                                  zip_fclose);
    std::string bytes(entry.size, '\0');
    // A short read or an error result of -1 differs from the expected size, so partial bytes are
    // never returned.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes))
        return std::nullopt;
    return bytes;
}

} // namespace wisp
