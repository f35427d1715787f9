#pragma once

#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class ILocalizationController;
class LocalizationDeployedButton;
class UniversalSprite;

/// Chooses one language, and shows whether that is the current one.
class LocalizationChangerButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    const std::string& LocalizationCode() const { return _localizationCode; }

protected:
    void OnActivate() override;
    void ButtonAction() override;
    virtual void OnLocalizationChanged(const std::string& languageCode);

private:
    ILocalizationController* _localizationController = nullptr;
    std::string _localizationCode;
    Handle<UniversalSprite> _stateSprite;
    Color _activeColor{143 / 255.0f, 202 / 255.0f, 0};
    Color _inactiveColor{195 / 255.0f, 201 / 255.0f, 188 / 255.0f};
    std::vector<Handle<Object>> _activeStateObjects;
    std::vector<Handle<Object>> _inativeStateObjects;
};

/// One language of a picker. It can be tapped only where it has been sent out to.
class LocalizationPickButton : public LocalizationChangerButton {
public:
    /// In units a second.
    static constexpr float ShowingSpeed = 15;

    void Describe(Fields& fields) override;

    void Show(float x, float y, float z);
    void Show(float y);
    void Hide();
    void HidetoZero();

private:
    void ButtonAction() override;
    Tween Slide(Vec3 to);

    Handle<LocalizationDeployedButton> _deployedButton;
};

/// Unfolds the other languages into a grid, and folds them up again.
class LocalizationDeployedButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    void Deploy();
    void Undeploy();
    void Pick(const std::string& code);
    void RestorePositions();

private:
    void ButtonAction() override { _deployed ? Undeploy() : Deploy(); }
    void SetDeployed(bool deployed);

    ILocalizationController* _localizationController = nullptr;
    /// The grid's step.
    float _offsetPosY = -2.3f;
    std::vector<Handle<LocalizationPickButton>> _buttons;
    /// These make way for the grid.
    std::vector<Handle<Object>> _authorLabels;
    std::vector<Handle<LocalizationPickButton>> _showedButtons;
    bool _deployed = false;
};

} // namespace wisp
