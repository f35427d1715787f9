#pragma once

#include <string>

namespace wisp {

/// Hands a link to the device: a web page, a store page or a mail to be written.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    virtual void OpenURL(const std::string& url) = 0;
};

} // namespace wisp
