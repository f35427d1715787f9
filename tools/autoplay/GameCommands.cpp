#include "autoplay/GameCommands.h"

namespace wisp {

void DefineGameCommands(Script&, Driver&) {}

} // namespace wisp
