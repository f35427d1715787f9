#pragma once

#include "framework/ui/buttons/AuthoredCall.h"
#include "framework/ui/drag/AbstractDragAndDropTarget.h"

namespace wisp {

class Animator;
class BrokenDetail;
class Collider;
class DetailExtractionAction;
class ISoundManager;

/// Lifts a loosened part out, comes up from below the screen, and swallows the part.
class TrashBasket : public AbstractDragAndDropTarget<int>, public ICallTarget {
public:
    static constexpr float ExtractionTime = 0.3f;
    static constexpr float ThrowingSpeed = 20;

    Event<> OnTrashBasketClick;

    void Describe(Fields& fields) override;
    bool Compare(int) const override { return true; }
    bool Call(const AuthoredCall& call) override;

    bool IsShowed() const { return _isShowed; }
    void Show();
    void Hide();
    void TrashButtonClick() { OnTrashBasketClick(); }

    void DetailExtraction(DetailExtractionAction& action);
    void DetailThrowing(BrokenDetail& detail);
    /// Switches the part off wherever it is on its way, without completing it.
    void Abandon(BrokenDetail& detail);

private:
    Routine Lift(Handle<BrokenDetail> detail);
    Routine Throw(Handle<BrokenDetail> detail);
    void Dangle(BrokenDetail& detail);

    ISoundManager* _soundManager = nullptr;
    Handle<Object> _extractionWp;
    Handle<Transform> _throwingWp1;
    Handle<Transform> _throwingWp2;
    Handle<Collider> _collider;
    /// Sets the lifted part off from what is behind it.
    Handle<Transform> _halo;
    Handle<Animator> _animator;
    bool _isShowed = false;
    Tween _slide;
};

} // namespace wisp
