#pragma once

#include "engine/core/Service.h"
#include "engine/network/Http.h"

namespace wisp {

struct AssetBundleData;
class FileManager;

/// The archives of content bundles, kept in the cache by name and hash.
class AssetBundleStore : public Service {
public:
    void Describe(Fields& fields) override;

    /// Whether its name and hash can name a file.
    static bool CanKeep(const AssetBundleData& bundle);

    /// As Http::Get, but it answers from the cache where it can, and keeps what it downloads. An archive that
    /// fails the bundle's checksum is never handed on, wherever it came from.
    void Get(const HttpRequest& request, const AssetBundleData& bundle, Http::Done done);
    void ClearAllCachedVersions(std::string_view bundleName);

private:
    void AnswerLater(HttpResponse response, Http::Done done);

    Http* _http = nullptr;
    FileManager* _files = nullptr;
};

} // namespace wisp
