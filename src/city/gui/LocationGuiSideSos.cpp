/*
 * Shows at the street's edges where bubbles off screen are to be found. The controller takes an
 * indicator from its pool for each such bubble, hangs it on the left or right anchor and gives it
 * back when the bubble comes into view. The anchor that is an indicator's parent is the only
 * record of its side. Whenever an indicator comes, goes or changes edge, both edges are laid out
 * again by Spread.
 */
#include "city/gui/LocationGuiSideSos.h"

#include "city/street/LocationCamera.h"
#include "city/street/LocationController.h"
#include "city/street/LocationEventSos.h"
#include "city/street/LocationManager.h"
#include "city/street/LocationScrollableArea.h"
#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "framework/util/TransformExtensions.h"

#include <algorithm>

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
    // Mirrored a second time, the title reads the right way round on the left edge: -1 times -1 is
    // 1.
    _title->SetLocalScale(mirror);
    // An indicator that changes edge still has its endless nudge, which would pull against the new
    // one.
    KillTweens();
    MoveLocalXTo(GetTransform(), -NudgeDistance * mirror.x, NudgeSeconds)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

float LocationGuiSideSos::RawPosY() const {
    return _sos->Center().y;
}

void LocationGuiSideSos::ButtonAction() {
    _locationCamera->SetInputEnabled(false);
    // Input comes back in OnKill and not on completion, so a scroll that is cut short returns it
    // too.
    _locationController->LocationManager()
        .ScrollableArea()
        .ScrollTo(_sos->GetTransform(), ScrollSeconds)
        .OnKill(Callback<>(this, [this] { _locationCamera->SetInputEnabled(true); }));
}

void LocationGuiSideSosController::Describe(Fields& fields) {
    fields.Injected(_cameras)
        .Required("sideSosTemplate", _sideSosTemplate)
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
    // An indicator already on its edge is left alone, so repeated calls don't restart its nudge.
    if (indicator && indicator->GetObject().Parent() == anchor)
        return;
    if (!indicator)
        indicator = &_sideSosPool->GetObjectFromPool();
    // The parent and the bubble must both be set before Redraw, which sorts indicators by parent
    // and reads the height of the bubble.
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
            // Both lists share an index, and Spread keeps the order of its input, so heights[i]
            // still belongs to indicators[i] below.
            indicators.push_back(&indicator->GetTransform());
            heights.push_back(indicator->RawPosY());
        }
    if (const Camera* camera = _cameras->Of(anchor)) {
        const Rect view = camera->View();
        // Half an indicator is kept free at each end: in a view from 0 to 10 the middles stay
        // between 1 and 9.
        heights = Spread(std::move(heights), view.min.y + SideSosOffset / 2, view.max.y - SideSosOffset / 2);
    } else {
        heights = Spread(std::move(heights));
    }
    for (size_t i = 0; i < indicators.size(); ++i)
        TransformExtensions::SetY(*indicators[i], heights[i]);
}

// Heights of 1, 0 and 5 become -0.5, 1.5 and 5: the first two are closer than 2, so they stand
// about their middle of 0.5, the one taken first below.
std::vector<float> LocationGuiSideSosController::Spread(std::vector<float> heights, float lowest,
                                                        float highest) {
    // Indicators that would overlap make a crowd, which stands at SideSosOffset steps about the middle of its
    // bubbles, in the order taken. A crowd that comes too near another joins it, until none does.
    struct Crowd {
        std::vector<size_t> members;
        float low = 0;
        float high = 0;

        float Middle() const { return (low + high) / 2; }
        // From the middle of the crowd to the middle of its outermost indicator: 0 for one member,
        // 1 for two, 2 for three.
        float Reach() const { return SideSosOffset * static_cast<float>(members.size() - 1) / 2; }
    };
    // Keeps rounding from joining crowds that stand exactly one step apart.
    constexpr float Slack = 1e-4f;

    std::vector<Crowd> crowds;
    for (size_t i = 0; i < heights.size(); ++i)
        crowds.push_back({{i}, heights[i], heights[i]});
    for (bool joined = true; joined;) {
        joined = false;
        std::ranges::sort(crowds, {}, &Crowd::Middle);
        for (size_t i = 1; i < crowds.size() && !joined; ++i) {
            Crowd& below = crowds[i - 1];
            Crowd& above = crowds[i];
            if (above.Middle() - above.Reach() - (below.Middle() + below.Reach()) >= SideSosOffset - Slack)
                continue;
            below.members.insert(below.members.end(), above.members.begin(), above.members.end());
            std::ranges::sort(below.members);
            below.low = std::min(below.low, above.low);
            below.high = std::max(below.high, above.high);
            crowds.erase(crowds.begin() + static_cast<std::ptrdiff_t>(i));
            // The joined crowd has a new middle and the erase has shifted the rest, so the search
            // starts again from a fresh sort.
            joined = true;
        }
    }

    // The last pass sorted the crowds and joined none, so this list runs from the lowest indicator
    // to the highest.
    std::vector<size_t> upwards;
    for (const Crowd& crowd : crowds) {
        float y = crowd.Middle() - crowd.Reach();
        for (const size_t i : crowd.members) {
            heights[i] = y;
            y += SideSosOffset;
        }
        std::vector<size_t> byHeight = crowd.members;
        std::ranges::sort(byHeight, {}, [&](size_t i) { return heights[i]; });
        upwards.insert(upwards.end(), byHeight.begin(), byHeight.end());
    }

    // Those beyond the screen's edges push their neighbours along, the top edge last.
    for (float floor = lowest; const size_t i : upwards) {
        heights[i] = std::max(heights[i], floor);
        floor = heights[i] + SideSosOffset;
    }
    // With a ceiling of 9, indicators at 11.5 and 13.5 end at 7 and 9. Where room is short, it is
    // the lower limit that gives way.
    float ceiling = highest;
    for (auto i = upwards.rbegin(); i != upwards.rend(); ++i) {
        heights[*i] = std::min(heights[*i], ceiling);
        ceiling = heights[*i] - SideSosOffset;
    }
    return heights;
}

} // namespace wisp
