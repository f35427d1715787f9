#pragma once

// All that the source file of a component or service needs. Headers include Component.h or Service.h.

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"
