#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wisp {

class AbstractAction;
class GameplayPanel;
class PictureLibrary;

/// Reads an event's file, which "Repair events" in docs/content.md describes. It grows the pictures, makes
/// the breakings with their actions and animations, and hands them to the GameplayEvent on its object.
/// A plan that some draw would make unplayable is a ContentError.
class EventPlan : public Component {
public:
    void Describe(Fields& fields) override;

    /// The action that places this part.
    AbstractAction& PlacingOf(std::string_view part) const;

private:
    void OnCreate() override;
    void BuildBackdrop();

    PictureLibrary* _pictures = nullptr;
    GameplayPanel* _panel = nullptr;
    Handle<Object> _subjectRoot;
    Handle<Object> _backdropRoot;
    Node _subject;
    Node _backdrop;
    Node _broken;
    Node _breakings;
};

} // namespace wisp
