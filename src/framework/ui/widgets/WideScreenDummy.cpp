/*
 * A canvas is centred on its camera's view and scaled to it after every frame. The dummy picks a
 * reference resolution and a rotation by screen orientation and hands the resolution to the
 * scaler, which uses it at its next update. Initialize must run for the dummy to follow the
 * orientation, and Dispose ends that.
 */
#include "framework/ui/widgets/WideScreenDummy.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "engine/graphics/Renderer.h"
#include "framework/device/DeviceInfo.h"

namespace wisp {

namespace {

struct Params {
    Vec2 referenceResolution;
    // The weight of the height in the scale: 0 goes by width alone, 1 by height alone.
    float matchWidthOrHeight;
    float rotation;
};

constexpr Params HorizontalParams{{2048, 1152}, 1, 0};
// The horizontal set with its sides swapped and turned by a quarter. Both sets match the side of
// 1152, so the longer side of the screen does not affect the scale.
constexpr Params VerticalParams{{1152, 2048}, 0, 90};

} // namespace

WISP_COMPONENT(CanvasScaler);
WISP_COMPONENT(WideScreenDummy);
WISP_COMPONENT(WideScreenDummyInstaller);

void CanvasScaler::Describe(Fields& fields) {
    fields.Injected(_cameras)
        .Authored("referenceResolution", _referenceResolution)
        .Authored("matchWidthOrHeight", _matchWidthOrHeight);
}

void CanvasScaler::SetReference(Vec2 resolution, float matchWidthOrHeight) {
    _referenceResolution = resolution;
    _matchWidthOrHeight = matchWidthOrHeight;
}

void CanvasScaler::AfterFrameUpdate() {
    // Looked up every frame, so a change of camera, or of its view, is followed.
    const Camera* camera = _cameras->Of(GetObject());
    if (!camera)
        return;
    const Rect view = camera->View();
    // How many times the reference goes into the view, for each axis.
    const Vec2 fit = view.Size() * PixelsPerUnit / _referenceResolution;
    GetTransform().SetPlanePosition(view.Center());
    // A weighted geometric mean of the two fits. A fit of (4, 1) with weight 0.5 gives 2 * 1 = 2;
    // with weight 1 it gives 1, the height's fit.
    GetTransform().SetLocalScale(std::pow(fit.x, 1 - _matchWidthOrHeight) *
                                 std::pow(fit.y, _matchWidthOrHeight));
}

void WideScreenDummy::Describe(Fields& fields) {
    fields.Injected(_deviceInfo)
        .Required("canvasScaler", _canvasScaler)
        .Required("dummyParent", _dummyParent)
        .Authored("dummySprites", _dummySprites);
}

void WideScreenDummy::Initialize() {
    _deviceInfo->OnScreenOrientationChange.Subscribe(this, &WideScreenDummy::Apply);
    // The event tells only of later changes, so the present orientation is applied by hand.
    Apply(_deviceInfo->ScreenOrientation());
}

void WideScreenDummy::Dispose() {
    _deviceInfo->OnScreenOrientationChange.Unsubscribe(this);
}

void WideScreenDummy::SetColor(Color color) {
    for (const Handle<Renderer>& sprite : _dummySprites)
        sprite->SetColor(color);
}

void WideScreenDummy::Apply(ScreenOrientation orientation) {
    // Either way up counts as portrait; every other orientation takes the horizontal set.
    const bool portrait =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    const Params& params = portrait ? VerticalParams : HorizontalParams;
    // Only stores the reference; the canvas itself changes in the scaler's AfterFrameUpdate.
    _canvasScaler->SetReference(params.referenceResolution, params.matchWidthOrHeight);
    _dummyParent->SetRotation(params.rotation);
}

void WideScreenDummyInstaller::Install(Container& container) {
    container.Bind<WideScreenDummy>().FromTemplate("WideScreenDummy/WideScreenDummy");
}

} // namespace wisp
