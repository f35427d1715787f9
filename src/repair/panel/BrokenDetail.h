#pragma once

#include "framework/ui/drag/AbstractDragAndDropItem.h"
#include "repair/panel/TrashBasket.h"

namespace wisp {

class FittedPicture;
class StandartGameplayVoicesController;

/// A part that has come out, and is dragged to the basket or sent there by a tap on the basket. It is
/// created with the name of its picture as its argument.
class BrokenDetail : public AbstractDragAndDropItem<int, TrashBasket> {
public:
    /// It has been thrown away.
    Event<> OnComplete;

    void Describe(Fields& fields) override;

    float ScaleOnExtract() const { return _scaleOnExtract; }
    /// It has been lifted out, and is the child's to move.
    void Extraction();
    void Complete() { OnComplete(); }

private:
    void OnCreate() override;
    void EndDrag() override;
    void OnTargetPlace(TrashBasket& basket) override;
    void SoundWrongPlace() override;

    TrashBasket* _trashBasket = nullptr;
    StandartGameplayVoicesController* _voices = nullptr;
    Handle<FittedPicture> _picture;
    std::string _pictureName;
    /// A large part gets less, so that it fits into the basket.
    float _scaleOnExtract = 3;
    bool _isOnTargetPlace = false;
};

} // namespace wisp
