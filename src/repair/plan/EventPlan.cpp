/*
 * Builds a whole repair event from its file as soon as the component is created. The backdrop
 * comes first, then the subject's pictures, then the breakings that refer to its parts. The result
 * goes to the GameplayEvent only after its draws have been checked against the panel's slots.
 */
#include "repair/plan/EventPlan.h"

#include "engine/core/Core.h"
#include "engine/pictures/PictureLibrary.h"
#include "framework/ui/Face.h"
#include "repair/panel/GameplayPanel.h"
#include "repair/plan/BreakingBuilder.h"
#include "repair/plan/Subject.h"
#include "repair/scene/GameplayEvent.h"

#include <fmt/core.h>

namespace wisp {

WISP_COMPONENT(EventPlan);

void EventPlan::Describe(Fields& fields) {
    fields.Injected(_pictures).Injected(_panel);
    fields.Required("subjectRoot", _subjectRoot).Required("backdropRoot", _backdropRoot);
    fields.Required("subject", _subject).Required("backdrop", _backdrop);
    fields.Required("broken", _broken).Required("breakings", _breakings);
}

void EventPlan::OnCreate() {
    BuildBackdrop();
    const Subject subject(*_subjectRoot, _subject, *_pictures);
    _subjectRoot->Add<Face>().SetSad(true);

    // The builder keeps a reference to the local subject, so neither may outlive this method.
    BreakingBuilder builder(GetObject().CreateChild("Breakings"), subject);
    const BreakingBuilder::Choice choice = builder.BuildChoice(_breakings, _broken);
    if (const auto fault = choice.draws.FindFault(_panel->SlotCount()))
        _breakings.Fail(*fault);
    GetObject().Require<GameplayEvent>().SetBreakings(choice.breakings, choice.least, choice.most);
}

void EventPlan::BuildBackdrop() {
    if (!_pictures->Find(_backdrop.Text()))
        _backdrop.Fail("there is no such picture");
    _pictures->BuildPicture(*_backdropRoot, _backdrop.Text());
    // Decorations are optional: a backdrop named "yard" gets the template "Gameplay/yard" if there
    // is one.
    if (const std::string decorations = "Gameplay/" + _backdrop.Text(); GetWorld().HasTemplate(decorations))
        Instantiate(decorations, _backdropRoot);
}

AbstractAction& EventPlan::PlacingOf(std::string_view part) const {
    // Relies on the name of the object that holds the action, such as "place wheel" for the part
    // "wheel".
    const Object* target = _subjectRoot->Find(fmt::format("place {}", part));
    if (!target)
        _breakings.Fail(fmt::format("no step places \"{}\"", part));
    return target->Require<AbstractAction>();
}

} // namespace wisp
