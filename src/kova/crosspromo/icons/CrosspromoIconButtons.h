#pragma once

#include "framework/neighbours/ICrosspromoIconButton.h"
#include "framework/ui/buttons/AbstractButton.h"
#include "kova/data/CrosspromoData.h"

namespace wisp {

class CrosspromoController;
class CrosspromoLoadManager;
class SpriteRenderer;

/// The promoted app's icon in a scene or a popup. Its object starts inactive. It moves itself when it shakes,
/// so an anchor goes on its parent.
class BaseCrosspromoIconButton : public AbstractButton, public ICrosspromoIconButton {
public:
    void Describe(Fields& fields) override;

    bool CheckForShow() override;
    void Hide() override;

protected:
    virtual Sequence Show();

private:
    void ButtonAction() override;
    bool LoadSprite();
    void Shake();

    CrosspromoIconType _iconType = CrosspromoIconType::Small;
    /// The icon's width, in units.
    float _scale = 2;
    Handle<SpriteRenderer> _iconSprite;
    CrosspromoController* _crosspromoController = nullptr;
    CrosspromoLoadManager* _loadManager = nullptr;
};

/// May take the place of another object of its scene, for good.
class SmallIconButton : public BaseCrosspromoIconButton {
public:
    void Describe(Fields& fields) override;

private:
    Sequence Show() override;

    Handle<Object> _replacedObject;
};

} // namespace wisp
