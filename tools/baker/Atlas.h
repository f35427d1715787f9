#pragma once

#include "Drawing.h"
#include "Workers.h"

#include <map>
#include <string>
#include <vector>

namespace wisp {

/// The pictures whose sprites share pages. Most atlases have one.
struct Atlas {
    std::string name;
    std::vector<const Drawing*> drawings;
};

/// The bytes of files, by their path in the output folder.
using BakedFiles = std::map<std::string, std::string>;

/// Makes the pages, "<atlas>.x1.0.webp" and so on, and a manifest "<picture>.json" for each picture.
/// The engine's Picture.h describes the manifest.
BakedFiles Bake(const Atlas& atlas, Workers& workers);

} // namespace wisp
