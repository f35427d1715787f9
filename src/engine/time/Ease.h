#pragma once

#include "engine/base/Enum.h"

namespace wisp {

// After Linear, each curve comes as In, Out and InOut; Eased relies on that order.
WISP_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
          InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
          OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
          OutBounce, InOutBounce);

/// The progress at time `t`, exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

} // namespace wisp
