#pragma once

#include "engine/core/Service.h"
#include "engine/pictures/Picture.h"

namespace wisp {

class DeviceInfo;
class IDebugService;
class PictureLibrary;
class Preferences;

using GraphicPlatform = PictureSet;

/// Chooses the normal or the double set of pictures, once for each installation, by the size of the display.
/// The picture library then answers every later request for a page from that set.
class GraphicPlatformController : public Service, public IInitializable {
public:
    static constexpr std::string_view GraphicPlatformPrefs = "GraphicPlatformPrefs";

    void Describe(Fields& fields) override;
    void Initialize() override;
    /// Must come before anything with a picture is made, as a sprite keeps the set that it was taken from.
    void ChooseSet();

    wisp::GraphicPlatform GraphicPlatform() const;
    /// For this run only.
    void SetGraphicPlatform(wisp::GraphicPlatform platform);
    wisp::GraphicPlatform DetectGraphicPlatform() const;

private:
    IDebugService* _debugService = nullptr;
    DeviceInfo* _deviceInfo = nullptr;
    PictureLibrary* _pictures = nullptr;
    Preferences* _preferences = nullptr;
};

} // namespace wisp
