#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"

namespace wisp {

class Application;
class Screen;

/// Shows its object only in development builds.
class DebugBuildObject : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Application* _application = nullptr;
};

/// Marks the outline of a notched screen in a scene, as a guide for whoever lays it out.
class IPhoneXEditorPattern : public Component {};

/// Keeps the screen from dimming, for an app without the FpsController, which does so too.
class ScreenNeverSleep : public Service, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

private:
    Screen* _screen = nullptr;
};

} // namespace wisp
