// heap LIBRARY: the heap that the library holds, on the printer in the working directory. It loads the library itself,
// so that what its loading allocates (the registry with its defaults, the logger) counts too, then starts it, then
// saves 10,000 times through setters of several files, and prints what the process holds at each stage beyond what it
// held before the library was loaded. Fails when start-up holds 1 MiB or more, or when the last 9,000 saves leave the
// heap larger than the first 1,000 did.
#include <dlfcn.h>
#include <malloc.h>

#include <cstddef>
#include <cstdio>

#include "quorvel/quorvel.h"

namespace {

/// Bytes in use: taken from the heap's arenas and mapped for large blocks.
long long HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

int Fail(const char* what) {
    const char* cause = dlerror();
    std::fprintf(stderr, "heap: %s%s%s\n", what, cause ? ": " : "", cause ? cause : "");
    return 1;
}

template <class Function>
Function* Find(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
}

void Show(const char* stage, long long bytes) {
    std::printf("heap: %-40s %9lld bytes (%.1f KiB)\n", stage, bytes, static_cast<double>(bytes) / 1024.0);
}

constexpr long long kStartUpLimit = 1024 * 1024;
constexpr int kSaves = 10000;
constexpr int kWarmUp = 1000;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return Fail("usage: heap LIBRARY");
    const long long before = HeapInUse();

    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return Fail("cannot load the library");
    const long long loaded = HeapInUse() - before;

    const auto initialize = Find<decltype(QV_Initialize)>(library, "QV_Initialize");
    // A scalar in each of four files, small and large.
    const auto xOrigin = Find<decltype(QV_BasicConfig_XOrigin_mm_Set)>(library, "QV_BasicConfig_XOrigin_mm_Set");
    const auto printHeight =
        Find<decltype(QV_ZAxisParam_PrintHeight_mm_Set)>(library, "QV_ZAxisParam_PrintHeight_mm_Set");
    const auto curve =
        Find<decltype(QV_AutoVoltage_UseVoltageCurve_Set)>(library, "QV_AutoVoltage_UseVoltageCurve_Set");
    const auto enable =
        Find<decltype(QV_MoveCommonParam_AxisEnableParam_Set)>(library, "QV_MoveCommonParam_AxisEnableParam_Set");
    if (!initialize || !xOrigin || !printHeight || !curve || !enable) return Fail("a function is missing");

    if (!initialize(0x00A4)) return Fail("start-up failed");
    const long long started = HeapInUse() - before;

    long long warm = 0;
    for (int save = 0; save < kSaves; ++save) {
        const bool odd = save % 2 != 0;
        bool saved = false;
        switch (save % 4) {
            case 0:
                saved = xOrigin(odd ? 10.5f : 10.25f);
                break;
            case 1:
                saved = printHeight(odd ? 2.0f : 2.5f);
                break;
            case 2:
                saved = curve(odd);
                break;
            default:
                saved = enable({true, true, true, odd});
                break;
        }
        if (!saved) return Fail("a save failed");
        if (save + 1 == kWarmUp) warm = HeapInUse() - before;
    }
    const long long saved = HeapInUse() - before;

    Show("held after loading the library", loaded);
    Show("held after start-up", started);
    Show("held after 1,000 saves", warm);
    Show("held after 10,000 saves", saved);
    std::printf("heap: growth over the last 9,000 saves: %lld bytes\n", saved - warm);

    dlclose(library);
    if (started >= kStartUpLimit) return Fail("start-up holds 1 MiB or more");
    if (saved > warm) return Fail("the heap grows with saves");
    return 0;
}
