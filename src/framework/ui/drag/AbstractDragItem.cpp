/*
 * Follows a finger's hold on an item and, meanwhile, pushes the item clear of an ad banner. A
 * press sets the drag flag and a release clears it; in between, the frame update calls the drag
 * hook and the step after it corrects the height. That correction compares bounds taken from the
 * item's collider with the safe area seen by its camera, so the object must have a Collider, while
 * a Draggable and the ads settings may be missing.
 */
#include "framework/ui/drag/AbstractDragItem.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Cameras.h"
#include "engine/input/Collider.h"
#include "engine/input/Draggable.h"
#include "framework/device/DeviceInfo.h"
#include "framework/neighbours/IAdBehavior.h"
#include "framework/neighbours/IAdsSettings.h"
#include "framework/neighbours/IContentService.h"

namespace wisp {
namespace {

/// Of the height of the view.
constexpr float BannerShare = 0.175f;

} // namespace

void DragItemRestrictions::Describe(Fields& fields) {
    fields.Authored("center", center).Authored("sizeCoef", sizeCoef);
}

void AbstractDragItem::Describe(Fields& fields) {
    AbstractToucheObject::Describe(fields);
    fields.Injected(_adBehavior)
        .Injected(_contentService)
        .InjectedIfBound(_adsSettings)
        .Injected(_deviceInfo)
        .Authored("restrictions", _restrictions);
}

void AbstractDragItem::SetDragEnabled(bool enabled) {
    _isDragAvailable = enabled;
    GetObject().Require<Collider>().SetEnabled(enabled);
    if (Draggable* handle = GetObject().Get<Draggable>())
        handle->SetEnabled(enabled);
}

void AbstractDragItem::OnDeactivate() {
    AbstractToucheObject::OnDeactivate();
    _isDrag = false;
}

void AbstractDragItem::FrameUpdate() {
    if (_isDrag)
        OnDrag();
}

void AbstractDragItem::AfterFrameUpdate() {
    // IsBannerUp is false while _adsSettings is null, so the pointer can be read below.
    if (!_isDrag || !IsBannerUp())
        return;
    // With a bottom banner, an item whose lower edge is at -4.5 against a limit of -4 moves up by
    // 0.5; one already above the limit gets 0.
    const DragItemBounds item = ItemBounds(), screen = ScreenBounds();
    const float shift = _adsSettings->BannerPosition() == BannerPosition::Bottom
                            ? std::max(screen.min.y - item.min.y, 0.0f)
                            : std::min(screen.max.y - item.max.y, 0.0f);
    if (shift != 0)
        GetTransform().SetPosition(GetTransform().Position() + Vec3(0, shift, 0));
}

void AbstractDragItem::Presed() {
    _isDrag = true;
    StartDrag();
}

void AbstractDragItem::Released() {
    _isDrag = false;
    EndDrag();
}

Transform& AbstractDragItem::DragCenter() const {
    return _restrictions.center ? *_restrictions.center : GetTransform();
}

Vec2 AbstractDragItem::ShiftIntoView() const {
    const DragItemBounds item = ItemBounds(), screen = ScreenBounds();
    return glm::max(screen.min - item.min, 0.0f) + glm::min(screen.max - item.max, 0.0f);
}

DragItemBounds AbstractDragItem::ItemBounds() const {
    const Collider& collider = GetObject().Require<Collider>();
    Vec2 center = DragCenter().Position();
    // The box's own offset counts only while the collider gives the centre; an authored centre is
    // taken as it stands.
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider); box && !_restrictions.center)
        center += box->Center();
    return Rect::Around(center, collider.Bounds().Size() * _restrictions.sizeCoef);
}

DragItemBounds AbstractDragItem::ScreenBounds() const {
    const Camera* camera = Services().Resolve<Cameras>().Of(GetObject());
    // Without a camera the item is measured against itself, so the shifts come out as 0.
    if (!camera)
        return ItemBounds();
    const Rect safe = _deviceInfo->SafeAreaRaw();
    // Screen y runs against world y here, so the lower left corner takes safe.max.y.
    DragItemBounds bounds{camera->ScreenToWorld({safe.min.x, safe.max.y}),
                          camera->ScreenToWorld({safe.max.x, safe.min.y})};
    if (_contentService->AdsEnabled() && IsBannerUp()) {
        // A share of the whole view, not of the safe area: a view 10 units high loses 1.75.
        const float strip = BannerShare * camera->View().Height();
        if (_adsSettings->BannerPosition() == BannerPosition::Bottom)
            bounds.min.y += strip;
        else
            bounds.max.y -= strip;
    }
    return bounds;
}

bool AbstractDragItem::IsBannerUp() const {
    return _adsSettings && _adBehavior->IsAnyBannerShowed();
}

} // namespace wisp
