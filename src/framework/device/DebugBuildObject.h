#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Application;

/// Shows its object only in development builds.
class DebugBuildObject : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Application* _application = nullptr;
};

} // namespace wisp
