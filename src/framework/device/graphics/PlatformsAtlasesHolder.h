#pragma once

#include "framework/device/graphics/GraphicPlatformController.h"

namespace wisp {

class IAssetBundleHolder;

namespace GraphicPlatformUtils {

/// "Menu" and "Menu.x1" both become "Menu.x2" for x2.
std::string GetAtlasName(std::string_view atlasName, GraphicPlatform platform);

} // namespace GraphicPlatformUtils

/// Names an atlas, whichever the set.
struct AtlasHolderData {
    std::string atlasName;
};

/// One picture in one set.
struct PlatformsAtlasData {
    const Picture* spriteAtlas;
    GraphicPlatform platform;
};

/// Finds a picture's atlas among the app's resources, or among what has been downloaded.
class PlatformsAtlasesHolder : public Service {
public:
    void Describe(Fields& fields) override;

    std::optional<PlatformsAtlasData> GetSpriteAtlas(GraphicPlatform platform,
                                                     std::string_view atlasName) const {
        return LoadFromApp(platform, atlasName);
    }
    std::optional<PlatformsAtlasData> LoadFromApp(GraphicPlatform platform, std::string_view atlasName) const;
    /// The app's own double set if it has that, else a download, else the app's normal set.
    std::optional<PlatformsAtlasData> LoadFromAssetBundle(GraphicPlatform platform,
                                                          std::string_view atlasName) const;

private:
    PictureLibrary* _pictures = nullptr;
    IAssetBundleHolder* _assetBundleHolder = nullptr;
};

} // namespace wisp
