#include "platform/desktop/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace wisp {

SharedLibrary::SharedLibrary(const std::string& fileName)
    : _handle(::dlopen(fileName.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
    if (!_handle)
        throw std::runtime_error(::dlerror());
}

void* SharedLibrary::Find(const char* function) const {
    void* address = ::dlsym(_handle, function);
    if (!address)
        throw std::runtime_error(::dlerror());
    return address;
}

} // namespace wisp
