/*
 * Keeps the opened screens on a stack and plays each change as a sequence, first the outgoing fade
 * and then the incoming one. The first screen is preceded by the fade of the holder itself, and
 * closing the last one is followed by the holder's hide. Each frame compares the number of open
 * popups with a baseline, and a difference moves the camera and the input block together.
 */
#include "services/maker/VelmoraScreens.h"

#include "engine/base/ContentError.h"
#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "framework/ui/popups/PopupManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace wisp {

namespace {

constexpr float UsualDepth = static_cast<float>(Layer::Screens);
constexpr float DepthBehindPopups = static_cast<float>(Layer::Popup) - 0.5f;

} // namespace

WISP_COMPONENT(VelmoraScreens);

void AbstractVelmoraScreen::Describe(Fields& fields) {
    AbstractScreenPanel::Describe(fields);
    fields.Required("velmoraScreenId", _velmoraScreenId);
}

void VelmoraScreens::Describe(Fields& fields) {
    AbstractScreenPanel::Describe(fields);
    fields.Required("camera", _camera).Injected(_input).Injected(_popupManager);
}

void VelmoraScreens::Initialize() {
    // Hidden screens are inactive, so a search without them could leave the list incomplete.
    _screens = GetObject().GetAllInChildren<AbstractVelmoraScreen>(Search::IncludeInactive);
    HideInstant();
    for (AbstractVelmoraScreen* screen : _screens)
        screen->HideInstant();
}

void VelmoraScreens::ShowScreen(VelmoraScreenId id) {
    if (!_openedScreens.empty() && _openedScreens.back()->VelmoraScreenId() == id)
        return;
    const auto screen = std::ranges::find(_screens, id, &AbstractVelmoraScreen::VelmoraScreenId);
    // Checked before anything changes, so a missing id throws with the stack and the running
    // change untouched.
    if (screen == _screens.end())
        throw ContentError(fmt::format("Missing screen with id: {}", NameOf(id)));

    // A close that is still fading would otherwise end by hiding this screen.
    _change.Complete();
    // The baseline is taken for the first screen only. With 1 popup open at that time, a count of
    // 2 later puts the screens behind.
    if (_openedScreens.empty())
        _popupsBelow = _popupManager->OpenedPopupIds().size();
    _change = NewSequence();
    _change.Append(_openedScreens.empty() ? Show() : _openedScreens.back()->Hide());
    _change.Append((*screen)->Show());
    _openedScreens.push_back(*screen);
    SetBehindPopup(false);
}

void VelmoraScreens::CloseLastScreen() {
    if (_openedScreens.empty())
        return;
    _change.Complete();
    _change = NewSequence();
    // The hide is taken before the pop, because back() afterwards is the screen underneath.
    _change.Append(_openedScreens.back()->Hide());
    _openedScreens.pop_back();
    _change.Append(_openedScreens.empty() ? Hide() : _openedScreens.back()->Show());
    _change.OnComplete([this] { _input->Unblock(*this); });
}

void VelmoraScreens::FrameUpdate() {
    const size_t popups = _popupManager->OpenedPopupIds().size();
    // Closing a popup of the baseline lowers it, say from 2 to 1, so that the next one, back at 2,
    // still counts as new.
    _popupsBelow = std::min(_popupsBelow, popups);
    if (const bool behind = popups > _popupsBelow; behind != _behindPopup && !_openedScreens.empty())
        SetBehindPopup(behind);
}

void VelmoraScreens::SetBehindPopup(bool behind) {
    _behindPopup = behind;
    _camera->SetDepth(behind ? DepthBehindPopups : UsualDepth);
    if (behind)
        _input->Unblock(*this);
    else
        _input->Block(*this);
}

} // namespace wisp
