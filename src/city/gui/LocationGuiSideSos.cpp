#include "city/gui/LocationGuiSideSos.h"

#include "city/street/LocationCamera.h"
#include "city/street/LocationController.h"
#include "city/street/LocationEventSos.h"
#include "city/street/LocationManager.h"
#include "city/street/LocationScrollableArea.h"
#include "engine/core/Core.h"
#include "framework/util/TransformExtensions.h"

namespace wisp {
namespace {

constexpr int ReadyIndicators = 3;
constexpr float NudgeDistance = 0.3f;
constexpr float NudgeSeconds = 1;
constexpr float ScrollSeconds = 1;

} // namespace

WISP_COMPONENT(LocationGuiSideSos);
WISP_COMPONENT(LocationGuiSideSosController);

void LocationGuiSideSos::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_locationCamera).Injected(_locationController).Required("title", _title);
}

void LocationGuiSideSos::Init(wisp::LocationEventSos& sos, int side) {
    _sos = &sos;
    const Vec2 mirror{side, 1};
    GetTransform().SetLocalPosition({});
    GetTransform().SetLocalScale(mirror);
    _title->SetLocalScale(mirror);
    KillTweens();
    MoveLocalXTo(GetTransform(), -NudgeDistance * mirror.x, NudgeSeconds)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

float LocationGuiSideSos::RawPosY() const {
    return _sos->Center().y;
}

void LocationGuiSideSos::ButtonAction() {
    _locationCamera->SetInputEnabled(false);
    _locationController->LocationManager()
        .ScrollableArea()
        .ScrollTo(_sos->GetTransform(), ScrollSeconds)
        .OnKill(Callback<>(this, [this] { _locationCamera->SetInputEnabled(true); }));
}

void LocationGuiSideSosController::Describe(Fields& fields) {
    fields.Required("sideSosTemplate", _sideSosTemplate)
        .Required("leftAnchor", _leftAnchor)
        .Required("rightAnchor", _rightAnchor);
}

void LocationGuiSideSosController::OnCreate() {
    _sideSosPool.emplace(*_sideSosTemplate, ReadyIndicators, GetObject());
}

LocationGuiSideSos* LocationGuiSideSosController::Find(const LocationEventSos& sos) const {
    for (LocationGuiSideSos* indicator : _sideSosPool->GetAllActiveObjects())
        if (indicator->LocationEventSos() == &sos)
            return indicator;
    return nullptr;
}

void LocationGuiSideSosController::SetSosState(LocationEventSos& sos, bool isOnScreen, int side) {
    if (isOnScreen) {
        Release(sos);
        return;
    }
    Object* anchor = side == 1 ? _rightAnchor : _leftAnchor;
    LocationGuiSideSos* indicator = Find(sos);
    if (indicator && indicator->GetObject().Parent() == anchor)
        return;
    if (!indicator)
        indicator = &_sideSosPool->GetObjectFromPool();
    indicator->GetObject().SetParent(anchor);
    indicator->Init(sos, side);
    Redraw();
}

void LocationGuiSideSosController::Release(const LocationEventSos& sos) {
    if (LocationGuiSideSos* indicator = Find(sos)) {
        _sideSosPool->ReleaseObject(*indicator);
        Redraw();
    }
}

void LocationGuiSideSosController::Redraw() const {
    RedrawSide(*_leftAnchor);
    RedrawSide(*_rightAnchor);
}

void LocationGuiSideSosController::RedrawSide(const Object& anchor) const {
    std::vector<Transform*> indicators;
    std::vector<float> heights;
    for (LocationGuiSideSos* indicator : _sideSosPool->GetAllActiveObjects())
        if (indicator->GetObject().Parent() == &anchor) {
            indicators.push_back(&indicator->GetTransform());
            heights.push_back(indicator->RawPosY());
        }
    heights = Spread(std::move(heights));
    for (size_t i = 0; i < indicators.size(); ++i)
        TransformExtensions::SetY(*indicators[i], heights[i]);
}

// A cycle has three bubbles, so the neighbours of the first two are the only crowd there can be.
std::vector<float> LocationGuiSideSosController::Spread(std::vector<float> heights) {
    if (heights.size() < 2)
        return heights;
    std::vector<size_t> group;
    const auto addNear = [&](size_t center) {
        for (size_t i = 0; i < heights.size(); ++i)
            if (Distance(heights[i], heights[center]) <= SideSosOffset && std::ranges::count(group, i) == 0)
                group.push_back(i);
    };
    addNear(0);
    if (group.size() < 2)
        group.clear();
    addNear(1);

    const auto [lowest, highest] = std::ranges::minmax(group, {}, [&](size_t i) { return heights[i]; });
    float y = (heights[lowest] + heights[highest] - SideSosOffset * static_cast<float>(group.size() - 1)) / 2;
    for (const size_t i : group) {
        heights[i] = y;
        y += SideSosOffset;
    }
    return heights;
}

} // namespace wisp
