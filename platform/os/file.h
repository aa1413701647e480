// Whole-file access. Every path is UTF-8 text, on every platform.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "os/export.h"

namespace os {

#ifdef _WIN32
using NativeString = std::wstring;
inline constexpr char kSeparator = '\\';
#else
using NativeString = std::string;
inline constexpr char kSeparator = '/';
#endif

/// A path in the form that the system's own calls and Boost.Filesystem take. Empty if it has no such form.
PLATFORM_API NativeString Path_ToNative(std::string_view path);
PLATFORM_API std::string Path_FromNative(const NativeString& path);

/// Whether an error of File_Read says that nothing is there, as opposed to something that cannot be read.
inline bool IsAbsent(std::error_code error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

/// What tells one file or folder from another however a path spells it: letter case, links, `..`, another mount of
/// the same disk. Two paths to the same object give equal identities.
struct FileIdentity {
    unsigned long long Device = 0;
    unsigned long long Number = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
    friend bool operator<(const FileIdentity& a, const FileIdentity& b) {
        return a.Device != b.Device ? a.Device < b.Device : a.Number < b.Number;
    }
};

/// The identity of what a path leads to, links followed. Nothing at the path is an error that IsAbsent accepts.
[[nodiscard]] PLATFORM_API std::error_code File_Identity(const std::string& path, FileIdentity& identity);

/// Reads a regular file; anything else (a folder, a device, a pipe) is an error.
[[nodiscard]] PLATFORM_API std::error_code File_Read(const std::string& path, std::string& bytes);

/// Creates or replaces a file. Whatever interrupts the call, the file is wholly the old or wholly the new one, and
/// success means that the new one is on disk. A failure leaves no other file behind.
///
/// The file keeps its permissions and a symbolic link is written through. A write-protected file and a missing folder
/// are errors.
[[nodiscard]] PLATFORM_API std::error_code File_Replace(const std::string& path, std::string_view bytes);

/// Gives `target` the bytes of `source`, with the guarantees of File_Replace.
[[nodiscard]] inline std::error_code File_Copy(const std::string& source, const std::string& target) {
    std::string bytes;
    if (const std::error_code error = File_Read(source, bytes)) return error;
    return File_Replace(target, bytes);
}

}  // namespace os
