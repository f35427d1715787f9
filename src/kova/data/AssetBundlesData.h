#pragma once

#include "kova/data/AbstractKovaData.h"

namespace wisp {

/// Describes one version of a content bundle.
struct AssetBundleData {
    AssetBundleData() = default;
    AssetBundleData(std::string bundleName, std::string bundleHash, uint32_t checksum)
        : name(std::move(bundleName)), hash(std::move(bundleHash)), crc(checksum) {}

    void Map(JsonRecord& json) { json("Version", version)("Name", name)("Hash", hash)("Crc", crc); }
    void SetVersion(int newVersion) { version = newVersion; }

    int version = 0;
    std::string name;
    /// 32 hexadecimal digits that change with the content.
    std::string hash;
    /// The CRC-32 of the archive.
    uint32_t crc = 0;
};

struct AssetBundlesData : AbstractKovaData {
    void Map(JsonRecord& json) {
        json("VoicesBundles", voicesBundles)("HdGraphicsBundles", hdGraphicsBundles);
    }

    std::vector<AssetBundleData> voicesBundles;
    std::vector<AssetBundleData> hdGraphicsBundles;
};

} // namespace wisp
