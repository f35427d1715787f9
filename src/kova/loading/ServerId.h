#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// The maker's data servers. Each has the setting "dataServer" followed by its name.
WISP_ENUM(ServerId, Debug = -1, Cdn, Kova, Cis = 10, La, Id, Ar, Usa, Eu);

} // namespace wisp
