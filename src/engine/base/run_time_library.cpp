/*
 * Wraps the dynamic loader so that its failures become exceptions.
 */
#include "engine/base/run_time_library.h"

#include <dlfcn.h>

namespace Engine {

void* OpenRunTimeLibrary(const std::string& fileName) {
    // RTLD_NOW resolves the library's undefined functions here, so a missing one fails now and not
    // at its first call.
    void* library = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = dlerror();
        throw std::runtime_error(error ? error : "no reason given");
    }
    return library;
}

void* FindRunTimeFunction(std::span<void* const> libraries, const char* name, std::string_view lacking) {
    for (void* library : libraries) {
        if (void* found = dlsym(library, name)) {
            return found;
        }
    }
    throw std::runtime_error(std::string(lacking) + name);
}

}  // namespace Engine
