// The file replacement on Windows, in a program of its own that needs only the platform's file code and no test
// framework. The Windows build links it, and `scripts/test windows` runs it under Wine among the other tests.
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "os/file.h"

namespace {

int g_Failures = 0;

#define EXPECT(condition)                                                        \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::printf("%s:%d: expected %s\n", __FILE__, __LINE__, #condition); \
            ++g_Failures;                                                        \
        }                                                                        \
    } while (false)

// "Prüfung/打印机", a folder name outside every single-byte code page.
const std::string kFolder =
    "Pr\xC3\xBC"
    "fung\\\xE6\x89\x93\xE5\x8D\xB0\xE6\x9C\xBA";
const std::wstring kWideFolder = L"Pr\u00FCfung\\\u6253\u5370\u673A";
const std::string kTarget = kFolder + "\\Config.xml";

std::string Read(const std::string& path) {
    std::string bytes;
    return os::File_Read(path, bytes) ? "(unreadable)" : bytes;
}

/// The names in the folder, as the system has them.
std::vector<std::wstring> Listing() {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((kWideFolder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

bool OnlyTheTarget() {
    return Listing() == std::vector<std::wstring>{L"Config.xml"};
}

HANDLE Hold(DWORD share) {
    return ::CreateFileW((kWideFolder + L"\\Config.xml").c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0,
                         nullptr);
}

// The tests run in this order, on one file, each starting from what the one before left.

void CreatesAndReplacesUnderANonAsciiPath() {
    EXPECT(::CreateDirectoryW(L"Pr\u00FCfung", nullptr) && ::CreateDirectoryW(kWideFolder.c_str(), nullptr));
    EXPECT(!os::File_Replace(kTarget, "old"));
    EXPECT(!os::File_Replace(kTarget, "new"));
    EXPECT(Read(kTarget) == "new");
    EXPECT(OnlyTheTarget());
    EXPECT(os::File_Replace(kFolder + "\\Missing\\Config.xml", "x"));
}

/// Whether the system lets a file that is open be replaced depends on its version and on how the file was opened; Wine
/// never does. Either way the answer must be true to the disk, and nothing may be left behind.
void AHeldTargetIsReplacedOrLeftIntact() {
    const DWORD shares[] = {0, FILE_SHARE_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE};
    for (const DWORD share : shares) {
        const std::string before = Read(kTarget);
        const std::string after = before + "+";
        const HANDLE holder = Hold(share);
        EXPECT(holder != INVALID_HANDLE_VALUE);
        const std::error_code error = os::File_Replace(kTarget, after);
        ::CloseHandle(holder);
        EXPECT(Read(kTarget) == (error ? before : after));
        EXPECT(OnlyTheTarget());
    }
}

void WaitsForAHolderThatLetsGoSoon() {
    const HANDLE holder = Hold(FILE_SHARE_READ);
    EXPECT(holder != INVALID_HANDLE_VALUE);
    std::thread release([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::CloseHandle(holder);
    });
    const std::error_code error = os::File_Replace(kTarget, "later");
    release.join();
    EXPECT(!error);
    EXPECT(Read(kTarget) == "later");
    EXPECT(OnlyTheTarget());
}

void LeavesAReadOnlyFileAlone() {
    const std::wstring target = kWideFolder + L"\\Config.xml";
    EXPECT(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT(os::File_Replace(kTarget, "protected") == std::errc::permission_denied);
    EXPECT(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT(Read(kTarget) == "later");
    EXPECT(OnlyTheTarget());
}

void KeepsTheTargetHidden() {
    const std::wstring target = kWideFolder + L"\\Config.xml";
    EXPECT(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT(!os::File_Replace(kTarget, "hidden"));
    EXPECT((::GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0);
    EXPECT(Read(kTarget) == "hidden");
    EXPECT(OnlyTheTarget());
}

}  // namespace

int main() {
    const struct {
        const char* Name;
        void (*Run)();
    } tests[] = {
        {"CreatesAndReplacesUnderANonAsciiPath", CreatesAndReplacesUnderANonAsciiPath},
        {"AHeldTargetIsReplacedOrLeftIntact", AHeldTargetIsReplacedOrLeftIntact},
        {"WaitsForAHolderThatLetsGoSoon", WaitsForAHolderThatLetsGoSoon},
        {"LeavesAReadOnlyFileAlone", LeavesAReadOnlyFileAlone},
        {"KeepsTheTargetHidden", KeepsTheTargetHidden},
    };
    int failed = 0;
    for (const auto& test : tests) {
        const int before = g_Failures;
        test.Run();
        if (g_Failures != before) {
            std::printf("FAILED: %s\n", test.Name);
            ++failed;
        }
    }
    std::printf("%d passed, %d failed\n", static_cast<int>(std::size(tests)) - failed, failed);
    return failed == 0 ? 0 : 1;
}
