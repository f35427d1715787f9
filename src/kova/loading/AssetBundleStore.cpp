/*
 * Serves content bundles from the disk cache and downloads those it lacks. Get first refuses a
 * name or hash that is unfit for a path, then tries the cached file, and turns to Http if that
 * fails the checksum. Both routes share one path and one check, and a download is saved before it
 * is handed on. The hash is part of the path, so versions with different hashes lie side by side.
 */
#include "kova/loading/AssetBundleStore.h"

#include "engine/core/Core.h"
#include "framework/core/FileManager.h"
#include "kova/ServerInput.h"
#include "kova/data/AssetBundlesData.h"
#include "kova/loading/LoadPaths.h"

#include <fmt/core.h>
#include <zlib.h>

namespace wisp {

namespace {

constexpr size_t HashDigits = 32;
constexpr int StatusOk = 200;

std::string FolderOf(std::string_view bundleName) {
    return fmt::format("{}/AssetBundles/{}", LoadPaths::Folder, bundleName);
}

bool PassesChecksum(std::string_view archive, uint32_t crc) {
    // The test for empty matters: the CRC-32 of no bytes is 0, which is also the default crc, so
    // an empty archive could otherwise pass.
    return !archive.empty() &&
           crc32_z(0, reinterpret_cast<const Bytef*>(archive.data()), archive.size()) == crc;
}

} // namespace

void AssetBundleStore::Describe(Fields& fields) {
    fields.Injected(_http).Injected(_files);
}

bool AssetBundleStore::CanKeep(const AssetBundleData& bundle) {
    return Kova::ServerInput::IsSafeSegment(bundle.name) && bundle.hash.size() == HashDigits &&
           bundle.hash.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

void AssetBundleStore::Get(const HttpRequest& request, const AssetBundleData& bundle, Http::Done done) {
    if (!CanKeep(bundle))
        return AnswerLater(HttpResponse::NetworkError("The bundle has a bad name or hash"), done);

    // Lower case gives one hash one file, however the server writes its letters.
    const std::string path = fmt::format("{}/{}.zip", FolderOf(bundle.name), ToLower(bundle.hash));
    if (std::string cached = _files->LoadBytes(path); PassesChecksum(cached, bundle.crc))
        return AnswerLater({.status = StatusOk, .body = std::move(cached)}, done);

    // The path and crc are copied, since the bundle is only a reference and may be gone when the
    // download ends.
    const auto keep = [this, path, crc = bundle.crc, done](const HttpResponse& response) {
        if (!response.Succeeded())
            return done(response);
        // Answered as a failure, so that KovaWebLoader goes on to its next server if there is one.
        if (!PassesChecksum(response.body, crc))
            return done(HttpResponse::NetworkError("The bundle does not match its checksum"));
        _files->SaveBytes(path, response.body);
        done(response);
    };
    _http->Get(request, {this, keep});
}

void AssetBundleStore::ClearAllCachedVersions(std::string_view bundleName) {
    // The name becomes part of a recursive delete, so it must pass as a single path segment first.
    if (!Kova::ServerInput::IsSafeSegment(bundleName))
        return;
    std::error_code ignored;
    std::filesystem::remove_all(_files->CacheFolderPath() / FolderOf(bundleName), ignored);
}

void AssetBundleStore::AnswerLater(HttpResponse response, Http::Done done) {
    AfterUnscaled(0, [response = std::move(response), done = std::move(done)] { done(response); });
}

} // namespace wisp
