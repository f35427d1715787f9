#pragma once

#include "debug_panel/AbstractDebugModule.h"

namespace wisp {

/// Says which kinds of content this build downloads.
class AssetBundlesDebugModule : public AbstractDebugModule {
public:
    std::string ModuleName() const override { return "Asset Bundles"; }

private:
    void InitInner() override;
};

} // namespace wisp
