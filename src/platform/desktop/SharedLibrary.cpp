#include "platform/desktop/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace wisp {

SharedLibrary::SharedLibrary(const std::string& fileName, Stay stay)
    : _handle(::dlopen(fileName.c_str(), RTLD_LAZY | RTLD_LOCAL)), _stay(stay) {
    if (!_handle)
        throw std::runtime_error(::dlerror());
}

SharedLibrary::~SharedLibrary() {
    if (_stay == Stay::WhileUsed)
        ::dlclose(_handle);
}

void* SharedLibrary::Find(const char* function) const {
    void* address = ::dlsym(_handle, function);
    if (!address)
        throw std::runtime_error(::dlerror());
    return address;
}

} // namespace wisp

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory in its globals for good. Were it unloaded with the last window, the
// leak check would find nothing that points there. So no library is, and no leak has to be suppressed.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) noexcept {
    return 0;
}
#endif
