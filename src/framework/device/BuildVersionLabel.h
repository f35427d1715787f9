#pragma once

#include "engine/core/Component.h"

namespace wisp {

class AppInfo;
class Application;
class IContentService;
class Label;

/// Shows the version, the flavour's initial and the version code: "v1.4.0f(57)".
class BuildVersionLabel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    Handle<Label> _textMesh;
    AppInfo* _appInfo = nullptr;
    Application* _application = nullptr;
    IContentService* _contentService = nullptr;
};

} // namespace wisp
