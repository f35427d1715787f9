#pragma once

#include "engine/core/Component.h"
#include "framework/ids/LevelId.h"

namespace wisp {

class SpriteRenderer;

/// The screen that covers a change of scene.
class LoadscreenManager : public Component {
public:
    static constexpr float RequiredShowTimeInSeconds = 2;

    void Describe(Fields& fields) override;

    /// Raises the screen, cancelling a hide that is under way. Answers the seconds until the callback.
    float Show(LevelId levelForLoad, Callback<> callback);
    /// Lowers the screen after a wait, which it answers, and then calls back.
    float Hide(Callback<> callback);

    virtual bool IsLoadScreenShowed() const { return _isLoadScreenShowed; }
    virtual void SetIsLoadScreenShowed(bool showed);

protected:
    void OnCreate() override;

    virtual Routine ShowRoutine(LevelId nextLevel, Callback<> callback);
    virtual Routine HideRoutine(Callback<> callback, float waitTime);

private:
    float _loadScreenShowTime = 0.1f;
    float _loadScreenHideTime = 0.1f;
    Handle<Object> _screen;
    bool _requiredShowTimeEnabled = false;
    double _startShowTime = 0;
    bool _isLoadScreenShowed = false;
    Task _hiding;
};

/// A load screen whose characters take turns, one for each change, and whose arrows light up in a wave
/// before it goes.
class TarnLoadscreenManager : public LoadscreenManager {
public:
    void Describe(Fields& fields) override;

private:
    Routine ShowRoutine(LevelId nextLevel, Callback<> callback) override;
    Routine HideRoutine(Callback<> callback, float waitTime) override;
    void SwitchCharacter();
    void FadeArrows(float alpha);

    std::vector<Handle<Object>> _chars;
    std::vector<Handle<SpriteRenderer>> _arrows;
    size_t _currentId = 0;
    Handle<Object> _currentChar;
};

} // namespace wisp
