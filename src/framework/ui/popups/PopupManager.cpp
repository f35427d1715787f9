/*
 * Keeps a stack of popups, the last being the top, and leads them through showing, hiding and
 * closing. Closing destroys the top and brings back what lies below; hiding only deactivates it
 * and leaves it in the stack. ShowPopup over a visible top hides that first and parks itself in
 * _popupCloseEvent, which OnTopHidden runs. Input is blocked from BeginTransition to
 * EndTransition, and _transition gathers the callbacks of a hide and whether it closes. Popups
 * need a registered factory, which StartLoad drops.
 */
#include "framework/ui/popups/PopupManager.h"

#include "engine/core/Core.h"
#include "engine/storage/Preferences.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/scenes/LevelChanger.h"
#include "framework/ui/popups/AbstractPopupScreen.h"
#include "framework/ui/popups/PopupCamera.h"
#include "framework/ui/popups/PopupFactory.h"

#include <algorithm>

namespace wisp {
namespace {

constexpr float DepthPerPopup = 5;
constexpr std::string_view MusicTag = "bgmusic";
constexpr float MusicVolumeUnderPopup = 0.5f;
constexpr float MusicFadeSeconds = 0.1f;

} // namespace

WISP_COMPONENT(PopupManager);

void PopupManager::Describe(Fields& fields) {
    fields.Authored("popupsOffset", _popupsOffset)
        .Required("popupCamera", _popupCamera)
        .Injected(_levelCanger)
        .InjectedIfBound(_soundManager)
        .Injected(_files)
        .Injected(_preferences);
}

void PopupManager::Initialize() {
    _popupDatas = PopupsConfigLoader::LoadConfig(*_files);
}

void PopupManager::OnActivate() {
    Listen(_levelCanger->OnStartLoad, &PopupManager::StartLoad);
    _popupCamera->SetCameraEnabled(false);
}

void PopupManager::RegisterFactory(PopupFactory* factory) {
    _popupFactory = factory;
}

void PopupManager::ShowPopup(PopupId popupId, Callback<> callback, Arguments args) {
    const PopupData* data = _popupFactory ? _popupFactory->GetPopupData(popupId) : nullptr;
    if (!data)
        return;
    // The repeated call finds the top no longer shown and goes on to Open. There is room for one
    // parked request, so a later one replaces it.
    if (IsAnyPopupsOpened() && Top().IsShown()) {
        _popupCloseEvent = {this, [=, this] { ShowPopup(popupId, callback, args); }};
        HidePopup();
    } else {
        Open(*data, callback, args);
    }
    // A failed Open can leave the stack empty, and then the music keeps its volume.
    if (IsAnyPopupsOpened())
        SetMusicVolume(MusicVolumeUnderPopup);
}

void PopupManager::ClosePopup(Callback<> callback) {
    if (!IsAnyPopupsOpened())
        return;
    // A popup may ask the player first, and answer when the stack has changed.
    const auto close = [this, popup = _popupsStack.back(), callback] {
        // A close under way is not started twice, but a plain hide under way may still be turned
        // into a close.
        const bool closing = _transition && _transition->closes;
        if (!closing && IsAnyPopupsOpened() && popup == &Top())
            HideTop(true, callback);
    };
    Top().TryToClose({this, close});
}

void PopupManager::HidePopup(Callback<> callback) {
    if (IsAnyPopupsOpened())
        HideTop(false, std::move(callback));
}

void PopupManager::Open(const PopupData& data, Callback<> callback, const Arguments& args) {
    AbstractPopupScreen* popup = _popupFactory->Create(data, args);
    if (!popup) {
        // What made way for it comes back.
        if (IsAnyPopupsOpened())
            Uncover();
        return;
    }
    // The size is taken before the popup is added: with an offset of 0, the first popup lies at 0,
    // the second at -5 and the third at -10.
    const float depth = _popupsOffset - DepthPerPopup * static_cast<float>(_popupsStack.size());
    popup->GetTransform().SetLocalPosition({0, 0, depth});
    _popupsStack.emplace_back(popup);
    ShowTop(data, std::move(callback));
}

// The data is a copy, because Uncover passes in the popup's own record, which Show writes to.
void PopupManager::ShowTop(PopupData data, Callback<> callback) {
    BeginTransition();
    _popupCamera->SetCameraEnabled(true);
    _popupCamera->SetBlockColliderEnabled(true);
    if (Top().Settings().popupType == PopupType::window)
        _popupCamera->ShowDummy();

    // Bound to the transition and not to the manager, since a hide that begins before the show has
    // ended replaces that transition.
    const auto onShown = [this, callback] {
        EndTransition();
        callback();
    };
    // A popup that was hidden and is now uncovered was deactivated by OnTopHidden.
    Top().GetObject().SetActive(true);
    Top().Show(data, {&*_transition, onShown});
    PopupShowEvent(data.popupId);
}

void PopupManager::HideTop(bool closes, Callback<> callback) {
    // A request that finds the popup on its way out joins that hide.
    const bool joins = Top().IsHiding();
    if (!joins)
        BeginTransition();
    // Closing wins: a close that joins a hide turns it into a close, and a plain hide that joins a
    // close does not undo it.
    _transition->closes |= closes;
    _transition->callbacks.push_back(std::move(callback));
    // A top that was hidden earlier has no animation to wait for.
    if (!Top().IsShown())
        OnTopHidden();
    else if (!joins)
        Top().Hide({&*_transition, [this] { OnTopHidden(); }});
}

void PopupManager::OnTopHidden() {
    // Read now, as the steps below reset the transition and may destroy the popup.
    const PopupId popupId = LastPopupId();
    const bool closes = _transition->closes;
    const auto callbacks = std::move(_transition->callbacks);
    EndTransition();

    // The stack is settled before anyone is told. If a close uncovers another popup, that one is
    // already being shown when a parked ShowPopup runs, and has to be hidden in its turn.
    if (closes)
        ComleteClosePopup();
    else
        Top().GetObject().SetActive(false);
    for (const Callback<>& callback : callbacks)
        callback();
    // Taken out first, as it may have to park itself again.
    std::exchange(_popupCloseEvent, {})();
    if (closes)
        PopupCloseEvent(popupId);
    else
        PopupHideEvent(popupId);
}

void PopupManager::ComleteClosePopup() {
    Top().GetObject().Destroy();
    _popupsStack.pop_back();
    Uncover();
}

/// Brings back what lies below the popup that has gone: the next popup, or the scene.
void PopupManager::Uncover() {
    if (IsAnyPopupsOpened()) {
        // A fullscreen popup gets no dim, but the collider must go on keeping touches from the
        // scene.
        if (Top().Settings().popupType == PopupType::fullscreen)
            _popupCamera->HideDummy(true);
        return ShowTop(Top().PopupData());
    }
    _popupCamera->HideDummy(false);
    // The camera goes off at once, so the collider is released now and not after the fade.
    _popupCamera->SetCameraEnabled(false);
    _popupCamera->SetBlockColliderEnabled(false);
    SetMusicVolume(1);
}

void PopupManager::StartLoad() {
    // The factory's scene is as good as gone: whatever it made now would go with it, and stay in the stack.
    _popupFactory = nullptr;
    _popupCloseEvent = {};
    for (AbstractPopupScreen* popup : std::exchange(_popupsStack, {}))
        if (popup)
            popup->GetObject().Destroy();
    _popupCamera->HideDummy(false);
    _popupCamera->SetBlockColliderEnabled(false);
    // Gives the input back if the load cut a show or a hide short; the callbacks gathered for it
    // are dropped.
    EndTransition();
}

void PopupManager::BeginTransition() {
    // Replaces any transition still under way, together with its callbacks.
    _transition.emplace();
    _popupCamera->SetInputEnabled(false);
}

void PopupManager::EndTransition() {
    _transition.reset();
    _popupCamera->SetInputEnabled(true);
}

void PopupManager::SetMusicVolume(float volume) {
    if (_soundManager)
        _soundManager->ChangeSoundVolume(SoundKeyType::tag, MusicTag, volume, MusicFadeSeconds);
}

// Removes a popup without animation, callbacks or events. If it is the top, its transition ends
// here, since no animation will end it.
void PopupManager::RemovePopupFromStack(size_t index) {
    if (index >= _popupsStack.size())
        return;
    if (index + 1 == _popupsStack.size())
        EndTransition();
    _popupsStack[index]->GetObject().Destroy();
    _popupsStack.erase(_popupsStack.begin() + static_cast<std::ptrdiff_t>(index));
    if (!IsAnyPopupsOpened())
        Uncover();
}

void PopupManager::RemovePenultPopupFromStack() {
    if (_popupsStack.size() >= 2)
        RemovePopupFromStack(_popupsStack.size() - 2);
}

// Takes out only the popups that are not shown. It goes from the top down, so that an erased entry
// does not shift those still to be visited.
void PopupManager::RemoveAllFromStack() {
    for (size_t i = _popupsStack.size(); i-- > 0;)
        if (!_popupsStack[i]->IsShown())
            RemovePopupFromStack(i);
}

PopupId PopupManager::LastPopupId() const {
    return IsAnyPopupsOpened() ? Top().PopupData().popupId : PopupId::None;
}

std::vector<PopupId> PopupManager::OpenedPopupIds() const {
    std::vector<PopupId> ids;
    for (const auto& popup : _popupsStack)
        ids.push_back(popup->PopupData().popupId);
    return ids;
}

bool PopupManager::IsPopupExist(PopupId popupId) const {
    return std::ranges::find(_popupDatas, popupId, &PopupData::popupId) != _popupDatas.end();
}

bool PopupManager::IsPopupTryToCloseIgnored() const {
    // The stored number is the inverse of the answer: 0 means ignored, 1 means not ignored.
    return _preferences->GetInt(DeterminePopupTryToClosePrefs) == 0;
}

void PopupManager::SetIsPopupTryToCloseIgnored(bool ignored) {
    _preferences->SetInt(DeterminePopupTryToClosePrefs, ignored ? 0 : 1);
}

} // namespace wisp
