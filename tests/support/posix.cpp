#include "support/posix.h"

#include <dlfcn.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "quorvel/quorvel.h"

namespace {

std::atomic<long> gAllocations = 0;

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    ++gAllocations;
    // aligned_alloc wants a whole number of alignments, and neither function need give anything for no bytes.
    const std::size_t rounded = alignment == 0 ? size : (size + alignment - 1) / alignment * alignment;
    void* memory = alignment == 0 ? std::malloc(rounded + 1) : std::aligned_alloc(alignment, rounded + alignment);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

enum ExitCode { kQuiet, kWrong, kAllocated, kUnguarded };

}  // namespace

// Every allocation of the process is counted. Every form is replaced, so that no allocation of one allocator is freed
// by another (a sanitizer's runtime supplies the forms that a program leaves out).
void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, static_cast<std::size_t>(alignment));
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, static_cast<std::size_t>(alignment));
    } catch (...) {
        return nullptr;
    }
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace test {

bool IsExported(const char* symbol) {
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&QV_TestFunc), &library) == 0) return false;
    void* handle = dlopen(library.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    const bool found = dlsym(handle, symbol) != nullptr;
    dlclose(handle);
    return found;
}

std::string Disturbance(const std::function<bool()>& calls) {
    // Once before, for what only a first call does: binding symbols, the sanitizers' checks of a type.
    if (!calls()) return "gave a wrong result";
    const pid_t child = fork();
    if (child == 0) {
        // From here on the kernel ends the process at any system call but read, write and the end of a thread.
        if (prctl(PR_SET_SECCOMP, SECCOMP_MODE_STRICT) != 0) syscall(SYS_exit, kUnguarded);
        const long before = gAllocations;
        const bool right = calls();
        syscall(SYS_exit, !right ? kWrong : gAllocations != before ? kAllocated : kQuiet);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return "could not start a child process";
    if (WIFSIGNALED(status)) return "called the system";
    switch (WEXITSTATUS(status)) {
        case kQuiet:
            return "";
        case kWrong:
            return "gave a wrong result";
        case kAllocated:
            return "allocated";
        default:
            return "could not forbid system calls";
    }
}

}  // namespace test
