#pragma once

#include <stdexcept>

namespace wisp {

/// A resource is missing or malformed. The message names the file, and the place in it where there is one.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace wisp
