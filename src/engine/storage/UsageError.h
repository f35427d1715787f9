#pragma once

#include <stdexcept>

namespace wisp {

/// The user gave a bad option or setting. The message is one line, fit to be shown as it is.
class UsageError : public std::runtime_error {
public:
    static constexpr int ExitStatus = 2;

    using std::runtime_error::runtime_error;
};

} // namespace wisp
