#pragma once

#include "engine/base/Callback.h"
#include "framework/ids/AdType.h"

#include <string>

namespace wisp {

class IAdBehavior;

/// Asks for one ad as it is made, and calls back if the first thing heard of it is a failure.
class AdShowingHandler : public Owner {
public:
    AdShowingHandler(IAdBehavior& adBehavior, AdType adType, const std::string& tag, Callback<> onFailure);
};

} // namespace wisp
