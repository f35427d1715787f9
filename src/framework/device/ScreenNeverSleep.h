#pragma once

#include "engine/core/Service.h"

namespace wisp {

class Screen;

/// Keeps the screen from dimming, for an app without the FpsController, which does so too.
class ScreenNeverSleep : public Service, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

private:
    Screen* _screen = nullptr;
};

} // namespace wisp
