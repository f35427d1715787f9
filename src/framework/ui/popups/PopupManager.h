#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"
#include "framework/ui/popups/PopupData.h"

namespace wisp {

class AbstractPopupScreen;
class ISoundManager;
class LevelChanger;
class PopupCamera;
class PopupFactory;
class Preferences;

/// Keeps the open popups as a stack, of which only the top one shows. Touch input is blocked while one
/// comes or goes, and a change of scene destroys them all without a word.
class PopupManager : public Component, public IInitializable {
public:
    static constexpr std::string_view DeterminePopupTryToClosePrefs = "IS_POPUP_TRY_TO_CLOSE_IGNORED";

    /// As a show begins, also that of a popup which comes back from under another.
    Event<PopupId> OnPopupShow;
    /// It is out of sight but still in the stack.
    Event<PopupId> OnPopupHide;
    Event<PopupId> OnPopupClose;

    void Describe(Fields& fields) override;
    void Initialize() override;

    /// Over a shown popup the request waits until that one has hidden, and only the latest request waits.
    /// The callback runs when the show has ended; `args` go to the popup's `Fields::Argument`s.
    virtual void ShowPopup(PopupId popupId, Callback<> callback = {}, Arguments args = {});
    /// Closes the top popup if it agrees and is not closing already; only then does the callback run.
    virtual void ClosePopup(Callback<> callback = {});
    /// Hides the top popup, leaving it in the stack.
    virtual void HidePopup(Callback<> callback = {});

    // These destroy popups at once, without events.
    virtual void RemovePopupFromStack(size_t index);
    /// The one below the top.
    virtual void RemovePenultPopupFromStack();
    /// All that are not shown.
    virtual void RemoveAllFromStack();

    /// A hidden popup counts.
    bool IsAnyPopupsOpened() const { return !_popupsStack.empty(); }
    /// None for an empty stack.
    PopupId LastPopupId() const;
    /// The lowest first.
    std::vector<PopupId> OpenedPopupIds() const;
    bool IsPopupExist(PopupId popupId) const;

    wisp::PopupCamera& PopupCamera() const { return *_popupCamera; }
    const std::vector<PopupData>& PopupDatas() const { return _popupDatas; }
    void RegisterFactory(PopupFactory* factory);

    bool IsPopupTryToCloseIgnored() const;
    void SetIsPopupTryToCloseIgnored(bool ignored);

protected:
    void OnActivate() override;

    virtual void StartLoad();
    virtual void ComleteClosePopup();
    virtual void PopupShowEvent(PopupId popupId) { OnPopupShow(popupId); }
    virtual void PopupHideEvent(PopupId popupId) { OnPopupHide(popupId); }
    virtual void PopupCloseEvent(PopupId popupId) { OnPopupClose(popupId); }

private:
    /// The show or hide of the top popup that is under way. The popup's answer belongs to it, so one that
    /// has been overtaken is never heard.
    struct Transition : Owner {
        // Written out, as clang rejects the implicit one while the class around it is incomplete.
        Transition() {}
        bool closes = false;
        std::vector<Callback<>> callbacks;
    };

    AbstractPopupScreen& Top() const { return *_popupsStack.back(); }
    void BeginTransition();
    void EndTransition();
    void Open(const PopupData& data, Callback<> callback, const Arguments& args);
    void ShowTop(PopupData data, Callback<> callback = {});
    void HideTop(bool closes, Callback<> callback);
    void OnTopHidden();
    void Uncover();
    void SetMusicVolume(float volume);

    LevelChanger* _levelCanger = nullptr;
    ISoundManager* _soundManager = nullptr;
    FileManager* _files = nullptr;
    Preferences* _preferences = nullptr;
    float _popupsOffset = 80;
    Handle<wisp::PopupCamera> _popupCamera;

    std::vector<PopupData> _popupDatas;
    Handle<PopupFactory> _popupFactory;
    std::vector<Handle<AbstractPopupScreen>> _popupsStack;
    /// The parked request.
    Callback<> _popupCloseEvent;
    std::optional<Transition> _transition;
};

} // namespace wisp
