#pragma once

#include "engine/core/Fields.h"
#include "engine/input/Collider.h"
#include "engine/input/Physics.h"
#include "framework/ui/drag/AbstractDragAndDropTarget.h"
#include "framework/ui/drag/AbstractDragItem.h"

namespace wisp {

/// An item with an id of type T that, when let go, lands on a target of class U or flies home. Once it has
/// landed it cannot be dragged until the derived class says so.
template <class T, class U>
class AbstractDragAndDropItem : public AbstractDragItem {
public:
    static constexpr float CastRadius = 0.5f;
    static constexpr float ReturnSeconds = 0.5f;

    void Describe(Fields& fields) override {
        AbstractDragItem::Describe(fields);
        fields.Injected(_physics);
    }

    virtual T Id() const { return {}; }

protected:
    void StartDrag() override {}

    void EndDrag() override {
        SetDragEnabled(false);
        if (FindTarget())
            return;
        GoToOriginPos();
        SoundWrongPlace();
    }

    /// Places the item on the nearest target that accepts it, if there is one.
    virtual bool FindTarget() {
        static_assert(std::is_base_of_v<AbstractDragAndDropTarget<T>, U>);
        for (const Collider* hit : Cast())
            for (U* target : hit->GetObject().template GetAll<U>())
                if (target->Compare(Id())) {
                    OnTargetPlace(*target);
                    return true;
                }
        return false;
    }
    /// In the world.
    virtual Vec3 GetCastPoint() const { return GetTransform().Position(); }
    virtual void OnTargetPlace(U& target) = 0;
    virtual void SoundWrongPlace() {}

    virtual void GoToOriginPos() {
        GoToOriginPosStart();
        MoveLocalTo(GetOriginPos(), ReturnSeconds).OnComplete([this] {
            SetDragEnabled(true);
            GoToOriginPosEnd();
        });
    }
    /// Against its parent.
    virtual Vec3 GetOriginPos() const { return {0, 0, 0}; }
    virtual void GoToOriginPosStart() {}
    virtual void GoToOriginPosEnd() {}

    /// What lies at or behind the cast point, nearest first.
    std::vector<Collider*> Cast() const { return _physics->SphereCast(GetCastPoint(), CastRadius); }

    Physics* _physics = nullptr;
};

} // namespace wisp
