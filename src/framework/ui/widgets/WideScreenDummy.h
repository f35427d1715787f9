#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"
#include "engine/graphics/Screen.h"

namespace wisp {

class Cameras;
class DeviceInfo;
class Renderer;

/// Keeps its object in the middle of the view, scaled so that a canvas of the reference size fits it.
class CanvasScaler : public Component {
public:
    void Describe(Fields& fields) override;

    /// The canvas is in pixels of art. A match of 0 fits its width and one of 1 its height.
    void SetReference(Vec2 resolution, float matchWidthOrHeight);

private:
    void AfterFrameUpdate() override;

    Cameras* _cameras = nullptr;
    Vec2 _referenceResolution{2048, 1152};
    float _matchWidthOrHeight = 1;
};

/// Fills the ends of a screen that is wider than the game's pictures.
class WideScreenDummy : public Component, public IInitializable, public IDisposable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void SetColor(Color color);

private:
    void Apply(ScreenOrientation orientation);

    DeviceInfo* _deviceInfo = nullptr;
    Handle<CanvasScaler> _canvasScaler;
    Handle<Transform> _dummyParent;
    std::vector<Handle<Renderer>> _dummySprites;
};

/// In a scene it gives that scene a filler; `Install` on the app's container gives every scene one.
class WideScreenDummyInstaller : public SceneInstaller {
public:
    static void Install(Container& container);
    void InstallBindings(Container& container) override { Install(container); }
};

} // namespace wisp
