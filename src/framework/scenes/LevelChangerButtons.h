/*
 * Two buttons that ask the LevelChanger for a scene: one is authored with its target, one reloads
 * the current scene.
 */
#pragma once

#include "framework/ids/LevelId.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class LevelChanger;

class LevelChangerButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    // The return type is qualified because this method's name hides it inside the class.
    wisp::LevelId LevelId() const { return _levelId; }

protected:
    void ButtonAction() override { LoadLevel(); }
    virtual void LoadLevel();

    LevelChanger* _levelChanger = nullptr;

private:
    wisp::LevelId _levelId{};
    bool _withLoadScreen = true;
};

class LevelChangerReloadSceneButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override;

    LevelChanger* _levelChanger = nullptr;
    bool _withLoadScreen = true;
};

} // namespace wisp
