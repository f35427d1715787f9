#pragma once

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/UIItem.h"
#include "engine/time/Clock.h"
#include "framework/ui/SingleTween.h"
#include "framework/ui/drag/AbstractDragAndDropItem.h"

namespace wisp {

/// An item with an id of type T that is dragged onto a target of class U, or tapped to go to its own Target.
/// It follows the finger by itself, and needs only a collider and a UIItem.
template <class T, class U>
class AbstractDragAndClickItem : public Component {
public:
    /// On either axis, how far from its origin a release still counts as a tap.
    static constexpr float ClickRadius = 0.5f;
    static constexpr float CastRadius = 0.5f;
    static constexpr float ReturnSeconds = 0.5f;

    void Describe(Fields& fields) override {
        fields.Authored("zOffsetOnStartDrag", _zOffsetOnStartDrag).Injected(_input).Injected(_physics);
    }

    bool DragEnabled() const { return _dragEnabled; }
    void SetDragEnabled(bool enabled) { _dragEnabled = enabled; }
    bool DragInProgress() const { return _dragInProgress; }
    /// As if the finger had let go.
    void InterruptDrag() { Release(); }

protected:
    virtual T Id() const { return {}; }
    virtual U* Target() const { return nullptr; }
    /// Against its parent.
    virtual Vec3 OriginPos() const { return _originPos; }
    virtual void OnTargetPlace(U&) {}
    virtual void OnTargetPlaceFailed() { GoToOriginPos(); }
    virtual void GoToOriginPosStart() {}
    virtual void GoToOriginPosEnd() {
        if (!_dragInProgress)
            GetTransform().SetLocalZ(OriginPos().z);
    }
    virtual void OnStartDrag() { GetTransform().SetLocalZ(OriginPos().z - _zOffsetOnStartDrag); }
    virtual void OnEndDrag() {}

    virtual void OnClick() {
        if (U* target = Target(); target && target->GetObject().IsActive()) {
            if (target->Compare(Id()))
                return OnTargetPlace(*target);
            OnTargetPlaceFailed();
        }
        if (_dragEnabled)
            GoToOriginPos();
    }

    virtual Vec3 CalculateNewPos() const { return _uiItem->TouchPoint() + _offset; }

    virtual void GoToOriginPos() {
        GoToOriginPosStart();
        _return.Start(MoveLocalTo({Vec2(OriginPos()), GetTransform().LocalPosition().z}, ReturnSeconds))
            .OnComplete([this] { GoToOriginPosEnd(); });
    }

    virtual LayerMask GetLayerMask() const { return MaskOf(Layer::World); }
    /// In the world.
    virtual Vec3 GetCastPoint() const { return GetTransform().Position(); }

    void OnActivate() override {
        _uiItem = &GetObject().template Require<UIItem>();
        Listen(_uiItem->OnDown, [this] { Press(); });
        Listen(_uiItem->OnRelease, [this] { Release(); });
        Listen(_input->OnUpdate, [this] {
            if (_dragInProgress)
                GetTransform().SetPosition(CalculateNewPos());
        });
    }
    void OnDeactivate() override { _dragInProgress = false; }
    void OnFirstFrame() override { _originPos = GetTransform().LocalPosition(); }

private:
    void Press() {
        if (!_dragEnabled)
            return LogInfo("drag restricted");
        _return.Start({});
        OnStartDrag();
        _dragInProgress = true;
        _offset = GetTransform().Position() - _uiItem->TouchPoint();
    }

    void Release() {
        if (!std::exchange(_dragInProgress, false) || !_dragEnabled)
            return;
        OnEndDrag();
        const Vec2 moved = glm::abs(Vec2(GetTransform().LocalPosition()) - Vec2(OriginPos()));
        if (moved.x <= ClickRadius && moved.y <= ClickRadius)
            return OnClick();
        for (const Collider* hit : _physics->SphereCast(GetCastPoint(), CastRadius, GetLayerMask()))
            if (U* target = hit->GetObject().template Get<U>(); target && target->Compare(Id()))
                return OnTargetPlace(*target);
        OnTargetPlaceFailed();
    }

    Input* _input = nullptr;
    Physics* _physics = nullptr;
    Handle<UIItem> _uiItem;
    float _zOffsetOnStartDrag = 10;
    Vec3 _originPos;
    /// From the finger to the item.
    Vec3 _offset;
    bool _dragEnabled = true;
    bool _dragInProgress = false;
    SingleTween _return;
};

/// A drag-and-drop item for which a short touch that hardly moves is a tap, and sends it to its own target.
template <class T, class U>
class AbstractDragAndClickItem2 : public AbstractDragAndDropItem<T, U> {
public:
    static constexpr float OffsetDistance = 0.2f;
    static constexpr float OffsetTime = 0.8f;

protected:
    virtual U* GetTarget() const = 0;
    virtual void ClickAction(U& target) { this->OnTargetPlace(target); }

    void StartDrag() override {
        _isClick = true;
        _startClickTime = this->Time().Wall();
    }

    void OnDrag() override {
        if (Distance(Vec2(this->GetTransform().LocalPosition()), Vec2(this->GetOriginPos())) >=
                OffsetDistance ||
            this->Time().Wall() - _startClickTime >= OffsetTime)
            _isClick = false;
    }

    void EndDrag() override {
        U* target = _isClick ? GetTarget() : nullptr;
        if (!target || !target->Compare(this->Id()))
            return AbstractDragAndDropItem<T, U>::EndDrag();
        this->SetDragEnabled(false);
        ClickAction(*target);
    }

private:
    bool _isClick = false;
    double _startClickTime = 0;
};

} // namespace wisp
