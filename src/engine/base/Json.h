#pragma once

#include <nlohmann/json_fwd.hpp>

namespace wisp {

/// Keeps keys in the order written. Include <nlohmann/json.hpp> in the .cpp file that looks inside one.
using Json = nlohmann::ordered_json;

} // namespace wisp
