#pragma once

#include "engine/core/Component.h"

namespace wisp {

class CameraAnchor;
class ICrosspromoIconButton;

class AbstractSceneUiController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Asks the scene's icon, if it has one and wants it, to show itself when its own rules allow.
    void CrosspromoIconShow();

protected:
    void OnFirstFrame() override;

    virtual ICrosspromoIconButton* CrosspromoIconButton() const = 0;
    virtual bool CrosspromoIconNeedToShow() const = 0;

    Handle<Transform> _uiRoot;
    std::vector<Handle<CameraAnchor>> _anchors;

private:
    bool _autoShowCrosspromoIconButton = true;
};

/// Shows its scene's small cross-promotion icon.
class BaseSceneUIController : public AbstractSceneUiController {
public:
    void Describe(Fields& fields) override;

protected:
    ICrosspromoIconButton* CrosspromoIconButton() const override { return _smallIcon; }
    bool CrosspromoIconNeedToShow() const override { return true; }

private:
    Handle<ICrosspromoIconButton> _smallIcon;
};

} // namespace wisp
