/*
 * Finds atlases by name in two places that name them differently: the picture library is asked for
 * the bare name, the asset bundle holder for the name with its set. Callers may pass either form,
 * as both lookups first cut off a set that the name already has.
 */
#include "framework/device/graphics/PlatformsAtlasesHolder.h"

#include "engine/core/Core.h"
#include "engine/pictures/PictureLibrary.h"
#include "framework/neighbours/IAssetBundleHolder.h"

namespace wisp {

namespace {

// Cuts the last part only if it names a set: "Menu.x1" gives "Menu", while "Menu.old" stays whole,
// as its dot belongs to the name.
std::string_view WithoutSet(std::string_view atlasName) {
    const size_t dot = atlasName.rfind('.');
    const bool namesSet = dot != atlasName.npos && ParseEnum<GraphicPlatform>(atlasName.substr(dot + 1));
    return namesSet ? atlasName.substr(0, dot) : atlasName;
}

} // namespace

std::string GraphicPlatformUtils::GetAtlasName(std::string_view atlasName, GraphicPlatform platform) {
    // Without the cut, "Menu.x1" would become "Menu.x1.x2".
    return fmt::format("{}.{}", WithoutSet(atlasName), NameOf(platform));
}

void PlatformsAtlasesHolder::Describe(Fields& fields) {
    // The holder is optional, so it must be tested for null before use.
    fields.Injected(_pictures).InjectedIfBound(_assetBundleHolder);
}

std::optional<PlatformsAtlasData> PlatformsAtlasesHolder::LoadFromApp(GraphicPlatform platform,
                                                                      std::string_view atlasName) const {
    const PictureLibrary::Entry entry = _pictures->Find(WithoutSet(atlasName));
    // A name that the library does not know gives nullopt, not a record with a null picture.
    return entry ? std::optional<PlatformsAtlasData>({entry.picture, platform}) : std::nullopt;
}

std::optional<PlatformsAtlasData>
PlatformsAtlasesHolder::LoadFromAssetBundle(GraphicPlatform platform, std::string_view atlasName) const {
    if (!_assetBundleHolder)
        return LoadFromApp(platform, atlasName);
    if (const auto own = LoadFromApp(GraphicPlatform::x2, atlasName))
        return own;

    // For x2, "Menu" is requested as "Menu.x2". The log below shows the name as the caller gave
    // it.
    const Picture* atlas =
        _assetBundleHolder->LoadSpriteAtlas(GraphicPlatformUtils::GetAtlasName(atlasName, platform));
    _assetBundleHolder->Log(
        fmt::format("{} load atlas: \"{}\" from AssetBundle", atlas ? "Success" : "Fail", atlasName));
    return atlas ? PlatformsAtlasData{atlas, platform} : LoadFromApp(GraphicPlatform::x1, atlasName);
}

} // namespace wisp
