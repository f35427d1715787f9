#pragma once

#include "framework/ui/buttons/AbstractToucheObject.h"

namespace wisp {

class DeviceInfo;
class IAdBehavior;
class IAdsSettings;
class IContentService;

/// In world units.
using DragItemBounds = Rect;

/// What counts as the extent of a dragged item.
struct DragItemRestrictions {
    /// Stands for the centre of its collider.
    Handle<Transform> center;
    /// Multiplies the collider's size.
    float sizeCoef = 1;

    void Describe(Fields& fields);
};

/// The base of everything that a finger drags. The Draggable on its object does the moving; this class
/// tells of the drag and keeps the item out from under an ad banner.
///
/// A drag that is cut short by deactivation is over without an EndDrag.
class AbstractDragItem : public AbstractToucheObject {
public:
    void Describe(Fields& fields) override;

    bool IsDrag() const { return _isDrag; }
    virtual bool DragEnabled() const { return _isDragAvailable; }
    /// Switches its collider and its Draggable. A drag that is under way still gets its EndDrag.
    virtual void SetDragEnabled(bool enabled);

protected:
    void OnDeactivate() override;
    void FrameUpdate() override;
    void AfterFrameUpdate() override;

    void Presed() override;
    void Action() override {}
    void Released() override;

    virtual void StartDrag() = 0;
    /// Every frame of a drag.
    virtual void OnDrag() {}
    virtual void EndDrag() = 0;

    void SetIsDrag(bool isDrag) { _isDrag = isDrag; }
    virtual Transform& DragCenter() const;
    /// What would bring it inside all four sides of the visible area.
    Vec2 ShiftIntoView() const;

private:
    DragItemBounds ItemBounds() const;
    /// The safe area of the item's camera, less the banner's strip.
    DragItemBounds ScreenBounds() const;
    bool IsBannerUp() const;

    IAdBehavior* _adBehavior = nullptr;
    IContentService* _contentService = nullptr;
    IAdsSettings* _adsSettings = nullptr;
    DeviceInfo* _deviceInfo = nullptr;
    DragItemRestrictions _restrictions;
    bool _isDrag = false;
    bool _isDragAvailable = true;
};

} // namespace wisp
