#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) {
    // Global, so the library's own dependents (SDL) resolve against the copy already loaded.
    handle_ = dlopen(soname, RTLD_NOW | RTLD_GLOBAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : std::string("cannot open ") + soname;
    }
}

void* SharedLibrary::Find(const char* name) {
    if (!handle_) return nullptr;
    dlerror();
    void* symbol = dlsym(handle_, name);
    if (!symbol && error_.empty()) {
        const char* why = dlerror();
        error_ = why ? why : std::string("no function ") + name;
    }
    return symbol;
}

}  // namespace engine
