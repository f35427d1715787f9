#pragma once

#include "framework/tutorial/AbstractVisualTutorialObject.h"
#include "framework/tutorial/tutors/AbstractTutor.h"

namespace wisp {

class CanvasGroup;

/// What a drag hint shows.
struct DragAndDropTutorialType {
    bool hand = false;
    bool phantom = false;

    void Describe(Fields& fields);
};

/// Makes its object, a copy of a dragged thing, into a ghost above the scene. It starts unseen.
class DragAndDropPhantom : public Component {
public:
    /// Fades the copy as a whole, so that its hidden parts stay hidden.
    void SetAlpha(float alpha, float time = 0);

private:
    void OnInjected() override;

    Handle<CanvasGroup> _group;
};

struct DragAndDropObjectSettings : AbstractTutorialObjectSettings {
    Vec3 startPos;
    std::vector<Vec3> path;
    DragAndDropTutorialType type;
    Handle<DragAndDropPhantom> phantom;
    float duration = 0;
};

/// A hand that carries a ghost from one spot to another.
class DragAndDropTutor : public AbstractTutor<DragAndDropObjectSettings> {
public:
    void Describe(Fields& fields) override;

    void Hide() override;
    /// The ghost keeps the size of the real thing.
    void SyncScale(float zoomFactor) override;

private:
    void Animate(const Sequence& loop, const DragAndDropObjectSettings& settings) override;
    void FadePhantom(float alpha, float time);

    Handle<Transform> _phantomsParent;
    Handle<DragAndDropPhantom> _currentPhantom;
};

/// Asks for its object to be dragged to its target.
class DragAndDropObject : public AbstractVisualTutorialObject<DragAndDropObjectSettings> {
public:
    void Describe(Fields& fields) override;

    DragAndDropObjectSettings GetSettings() override;
    void ShowTutorial() override;
    void HideTutorial() override;

    /// Counts only until the ghost has been made.
    void SetPhantomTemplate(std::string path) { _phantomTemplate = std::move(path); }
    /// Null for a hint without one.
    virtual DragAndDropPhantom* GetPhantom();
    /// Where the drag starts, in the world.
    virtual Vec3 GetTutorialWp() const;

protected:
    void OnInjected() override;
    void OnDestroy() override;

private:
    DragAndDropTutorialType _type;
    std::string _phantomTemplate;
    Handle<DragAndDropPhantom> _phantom;
};

} // namespace wisp
