// The least that makes the framework's abstract widgets concrete, for the bench in the Debug scene.

#include "engine/core/Core.h"
#include "framework/tutorial/ITutorialObject.h"
#include "framework/tutorial/TutorialController.h"
#include "framework/ui/drag/AbstractDragAndClickItem.h"
#include "framework/ui/widgets/AbstractIntArrowPicker.h"
#include "framework/ui/widgets/AbstractRadioButtonGroup.h"

namespace wisp {

namespace {

constexpr float HopSeconds = 0.3f;
constexpr float StaySeconds = 1;

/// Wants its hint until it is tapped; then it is the turn of the `next`.
class DemoHintTarget : public AbstractButton, public ITutorialObject {
public:
    void Describe(Fields& fields) override {
        AbstractButton::Describe(fields);
        fields.Authored("waiting", _waiting).Required("target", _target).Required("next", _next);
    }
    bool IsAvailable() const override { return _waiting; }
    Transform& TutorialTarget() const override { return *_target; }

private:
    void OnDeactivate() override {
        AbstractButton::OnDeactivate();
        Services().Resolve<TutorialController>().RightAction();
    }
    void ButtonAction() override {
        // Only the tap that ends the wait hands the turn on; later taps leave the next target
        // alone. The flag is cleared before the next one is set, so a target that names itself as
        // next goes on waiting.
        if (std::exchange(_waiting, false))
            _next->_waiting = true;
        // Comes after the turn has moved, so a listener that asks IsAvailable already gets the new
        // answer.
        OnTutorAction();
    }

    bool _waiting = false;
    Handle<Transform> _target;
    Handle<DemoHintTarget> _next;
};

// Takes the item whose id equals its own. AbstractDragAndClickItem asks Compare both after a drop
// and after a tap.
class DemoSlot : public AbstractDragAndDropTarget<int> {
public:
    void Describe(Fields& fields) override { fields.Required("id", _id); }
    bool Compare(int id) const override { return id == _id; }

private:
    int _id = 0;
};

/// Stays a moment in its slot, and goes home.
template <class Base>
class DemoItem : public Base {
public:
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        fields.Required("id", _id).Required("slot", _slot);
    }

protected:
    int Id() const override { return _id; }
    void OnTargetPlace(DemoSlot& slot) override {
        // The slot gives only x and y; the item keeps its own z, so the hop does not change its
        // depth. Base is a template parameter, so its members are found only through this->.
        this->MoveTo({Vec2(slot.GetTransform().Position()), this->GetTransform().Position().z}, HopSeconds);
        // Counted from the start of the hop, so the rest in the slot lasts about 1 - 0.3 = 0.7 s.
        this->After(StaySeconds, [this] { this->GoToOriginPos(); });
    }

    int _id = 0;
    Handle<DemoSlot> _slot;
};

// The slot lives in DemoItem, while the hook that returns it has a different name in each base.
// Without this override Target would be null, and a tap would only send the item back to its
// origin.
class DemoDragAndClickItem : public DemoItem<AbstractDragAndClickItem<int, DemoSlot>> {
    DemoSlot* Target() const override { return _slot; }
};

// This base asks for the slot only when the touch ends as a tap, that is, while no drag update has
// found it 0.2 or more from its origin or 0.8 s or more after the start.
class DemoDragAndClickItem2 : public DemoItem<AbstractDragAndClickItem2<int, DemoSlot>> {
    DemoSlot* GetTarget() const override { return _slot; }
};

/// A tab, which shows the page that its id names.
class DemoTab : public AbstractRadioButton<std::string> {
public:
    // The template must hold a child called "Chosen" in the tab and, under the tab's parent, a
    // page named exactly like the tab's id. Both are switched together, so the mark and the page
    // agree.
    void SetState(bool state) override {
        GetObject().Find("Chosen")->SetActive(state);
        GetObject().Parent()->Find(Id())->SetActive(state);
    }
};

class DemoTabs : public AbstractRadioButtonGroup<std::string, DemoTab> {
    void OnCreate() override { FindButtons(); }
};

class DemoPicker : public AbstractIntArrowPicker {
    int DefaultValue() const override { return 5; }
    int MinValue() const override { return 0; }
    int MaxValue() const override { return 99; }
    bool IsAvailable() const override { return true; }
    // Two points fix the line, (0, 0.5) and (3, 0.05); midway between them, at 1.5, it stands at
    // 0.275.
    EquationOfLine TickUpdateRate() const override { return {{0, 0.5f}, {3, 0.05f}}; }
};

WISP_COMPONENT(DemoHintTarget);
WISP_COMPONENT(DemoSlot);
WISP_COMPONENT(DemoDragAndClickItem);
WISP_COMPONENT(DemoDragAndClickItem2);
WISP_COMPONENT(DemoTab);
WISP_COMPONENT(DemoTabs);
WISP_COMPONENT(DemoPicker);

} // namespace

} // namespace wisp
