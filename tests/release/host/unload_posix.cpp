// unload LIBRARY: loads the library at run time, starts it on the printer in the working directory, unloads it, and
// does so again, as a host that loads its modules on demand would.
#include <dlfcn.h>

#include <cstdio>

namespace {

using Initialize = bool (*)(unsigned short);

int Fail(const char* what) {
    const char* cause = dlerror();
    std::fprintf(stderr, "unload: %s%s%s\n", what, cause ? ": " : "", cause ? cause : "");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return Fail("usage: unload LIBRARY");
    for (int round = 1; round <= 2; ++round) {
        void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return Fail("cannot load the library");
        const auto initialize = reinterpret_cast<Initialize>(dlsym(library, "QV_Initialize"));
        if (initialize == nullptr) return Fail("no QV_Initialize");
        // A fresh registry starts once; a second start fails. So the second round shows that unloading destroyed it.
        if (!initialize(0x00A4)) return Fail("start-up failed");
        if (initialize(0x00A4)) return Fail("a second start-up succeeded");
        if (dlclose(library) != 0) return Fail("cannot unload the library");
        if (dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD) != nullptr) return Fail("the library stayed loaded");
    }
    std::puts("unload: loaded, started and unloaded twice");
    return 0;
}
