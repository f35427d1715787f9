/*
 * Lets a part be thrown away once it has been lifted out. Dragging is off until Extraction, which
 * also starts listening for taps on the basket; drop and tap both end in OnTargetPlace, which
 * hands the part over.
 */
#include "repair/panel/BrokenDetail.h"

#include "engine/core/Core.h"
#include "repair/FittedPicture.h"
#include "repair/guide/StandartGameplayVoicesController.h"

namespace wisp {
namespace {

constexpr float LiftedSize = 3.4f;
constexpr float TouchSize = 4.4f;

} // namespace

WISP_COMPONENT(BrokenDetail);

void BrokenDetail::Describe(Fields& fields) {
    AbstractDragAndDropItem::Describe(fields);
    fields.Injected(_trashBasket).Injected(_voices).Argument(_pictureName);
    fields.Required("picture", _picture).Authored("scaleOnExtract", _scaleOnExtract);
}

void BrokenDetail::OnCreate() {
    AbstractDragAndDropItem::OnCreate();
    _picture->Show(_pictureName);
    // Can only lower the authored scale: with 3, a picture that fits at 2 gets 2.
    _scaleOnExtract = std::min(_scaleOnExtract, _picture->ScaleToFit(LiftedSize));
    // Divided by the scale to cancel it: at 3 the box is about 1.47 wide, which scales back to
    // 4.4.
    GetObject().Require<BoxCollider>().SetBox(Vec2(TouchSize / _scaleOnExtract));
    SetDragEnabled(false);
}

void BrokenDetail::Extraction() {
    _trashBasket->OnTrashBasketClick.Subscribe(this, [this] { OnTargetPlace(*_trashBasket); });
    SetDragEnabled(true);
}

void BrokenDetail::EndDrag() {
    if (!_isOnTargetPlace)
        AbstractDragAndDropItem::EndDrag();
}

void BrokenDetail::OnTargetPlace(TrashBasket& basket) {
    // A tap and a drop may both arrive here; only the first counts.
    if (std::exchange(_isOnTargetPlace, true))
        return;
    basket.OnTrashBasketClick.Unsubscribe(this);
    SetDragEnabled(false);
    basket.DetailThrowing(*this);
}

void BrokenDetail::SoundWrongPlace() {
    _voices->SayBadAction();
}

} // namespace wisp
