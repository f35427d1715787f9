#pragma once

#include "engine/base/ContentError.h"
#include "engine/graphics/Camera.h"
#include "engine/input/UIItem.h"
#include "framework/ui/SingleTween.h"
#include "framework/ui/drag/AbstractDragAndDropItem.h"
#include "framework/ui/drag/InstumentPhantom.h"

namespace wisp {

/// A tool: its visible part, `rootParent`, slips out from under the finger that takes it, and it looks for
/// targets from its `castPoint`. The scene binds the Camera that shows it.
template <class T, class U>
class CommonDragInstrument : public AbstractDragAndDropItem<T, U> {
    using Base = AbstractDragAndDropItem<T, U>;

public:
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        fields.Injected(_worldCamera)
            .Authored("rootParent", _rootParent)
            .Authored("parentOffset", _parentOffset)
            .Authored("castPoint", _castPoint);
    }

    InstumentPhantom* Phantom() {
        if (!_phantom)
            _phantom = this->GetObject().template GetInChildren<InstumentPhantom>();
        return _phantom;
    }

    Vec3 GetCastPoint() const override { return _castPoint ? _castPoint->Position() : Base::GetCastPoint(); }

protected:
    void OnCreate() override {
        Base::OnCreate();
        if (!_rootParent)
            throw ContentError("Root for " + this->Name() + " is null");
    }

    void StartDrag() override { MoveRoot(GetRootPos()); }

    /// Where the finger that holds it is, in window pixels.
    Vec2 InputPos() const { return this->_uiItem->TouchPosition(); }

    /// Where the root belongs while the finger is where it is now, against the item.
    Vec3 GetRootPos() const {
        const Transform& item = this->GetTransform();
        return item.WorldToLocal({_worldCamera->ScreenToWorld(InputPos()), item.Position().z}) +
               _parentOffset;
    }

    void MoveRoot(Vec3 position) {
        constexpr float RootSeconds = 0.1f;
        _rootTween.Start(this->MoveLocalTo(*_rootParent, position, RootSeconds).Ease(Ease::Linear));
    }

    Camera* _worldCamera = nullptr;
    Handle<Transform> _rootParent;
    Vec3 _parentOffset{-0.5f, 0.5f, -1};
    Handle<Transform> _castPoint;

private:
    Handle<InstumentPhantom> _phantom;
    SingleTween _rootTween;
};

} // namespace wisp
