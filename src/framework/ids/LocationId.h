#pragma once

#include "engine/base/Enum.h"

namespace wisp {

/// A street of the city; the last is the panel that announces a coming one.
WISP_ENUM(LocationId, None, Avenue, Suburb, Docks, ComingSoonDashy);

} // namespace wisp
