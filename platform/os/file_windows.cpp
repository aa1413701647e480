#include "os/file.h"

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <utility>
#include <vector>

namespace os {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
constexpr std::size_t kLargestTransfer = 1U << 30;

// Virus scanners and indexers open a file for a moment after each change, and a rename fails while they do.
constexpr int kRenameAttempts = 50;
constexpr DWORD kRenamePause_ms = 20;

std::error_code LastError() {
    const DWORD code = ::GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    return {static_cast<int>(code), std::system_category()};
}

class Handle {
public:
    explicit Handle(HANDLE handle) : m_Handle(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Close(); }

    explicit operator bool() const { return m_Handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_Handle; }
    bool Close() { return !*this || ::CloseHandle(std::exchange(m_Handle, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE m_Handle;
};

/// What a replacement takes over from the file it replaces.
struct SInherited {
    DWORD Attributes = 0;
    std::vector<char> Security;
};

std::error_code FollowLinks(std::wstring& path) {
    // OPEN_ALWAYS would leave an empty file at the end of a dangling link, so such a link is an error here.
    const Handle file(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) return LastError();
    std::wstring resolved(::GetFinalPathNameByHandleW(file.Get(), nullptr, 0, 0), L'\0');
    const DWORD length =
        ::GetFinalPathNameByHandleW(file.Get(), resolved.data(), static_cast<DWORD>(resolved.size()), 0);
    if (length == 0 || length >= resolved.size()) return LastError();
    path = resolved.substr(0, length);
    return {};
}

/// Moves `target` to the file that is really meant, and checks that it may be replaced.
std::error_code Examine(std::wstring& target, SInherited& inherited) {
    DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const std::error_code error = LastError();
        return IsAbsent(error) ? std::error_code() : error;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        if (const std::error_code error = FollowLinks(target)) return error;
        attributes = ::GetFileAttributesW(target.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return LastError();
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::make_error_code(std::errc::is_a_directory);
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return std::make_error_code(std::errc::permission_denied);
    inherited.Attributes = attributes & kKeptAttributes;

    DWORD size = 0;
    ::GetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    inherited.Security.resize(size);
    // A size of 0: the file system keeps no access lists.
    if (size != 0 &&
        !::GetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION, inherited.Security.data(), size, &size)) {
        return LastError();
    }
    return {};
}

/// Creates a file of a new name beside `target`. The name has nothing of the target's, so that a search for copies of
/// the target never finds what a killed process left behind.
HANDLE CreateTemporary(const std::wstring& target, SInherited& inherited, std::wstring& path) {
    static std::atomic<unsigned> serial;
    const std::wstring folder = target.substr(0, target.find_last_of(L"\\/:") + 1);
    SECURITY_ATTRIBUTES security{sizeof(security), inherited.Security.empty() ? nullptr : inherited.Security.data(),
                                 FALSE};
    for (;;) {
        path = folder + L"~" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(serial++) + L".tmp";
        HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, &security, CREATE_NEW,
                                    inherited.Attributes | FILE_ATTRIBUTE_ARCHIVE, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return file;
    }
}

std::error_code WriteAndClose(Handle& file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto wanted = static_cast<DWORD>(std::min(bytes.size(), kLargestTransfer));
        if (!::WriteFile(file.Get(), bytes.data(), wanted, &written, nullptr)) return LastError();
        bytes.remove_prefix(written);
    }
    return ::FlushFileBuffers(file.Get()) && file.Close() ? std::error_code() : LastError();
}

std::error_code Rename(const std::wstring& source, const std::wstring& target) {
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        const DWORD code = ::GetLastError();
        const bool busy = code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED;
        if (!busy || attempt == kRenameAttempts) return LastError();
        ::Sleep(kRenamePause_ms);
    }
}

}  // namespace

NativeString Path_ToNative(std::string_view path) {
    if (path.size() > INT_MAX || path.find('\0') != std::string_view::npos) return {};
    const int size = static_cast<int>(path.size());
    std::wstring wide(path.size(), L'\0');
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), size);
    wide.resize(static_cast<std::size_t>(length));
    return wide;
}

std::string Path_FromNative(const NativeString& path) {
    std::string text(path.size() * 3, '\0');
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), text.data(),
                                             static_cast<int>(text.size()), nullptr, nullptr);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::error_code File_Identity(const std::string& path, FileIdentity& identity) {
    const std::wstring native = Path_ToNative(path);
    if (native.empty()) return std::make_error_code(std::errc::invalid_argument);
    // Backup semantics open a folder too; no access right is asked for, so that a file in use can be looked at.
    const Handle file(
        ::CreateFileW(native.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) return LastError();
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file.Get(), &information)) return LastError();
    identity = {information.dwVolumeSerialNumber,
                static_cast<unsigned long long>(information.nFileIndexHigh) << 32 | information.nFileIndexLow};
    return {};
}

std::error_code File_Read(const std::string& path, std::string& bytes) {
    const std::wstring native = Path_ToNative(path);
    if (native.empty() && !path.empty()) return std::make_error_code(std::errc::invalid_argument);
    const Handle file(::CreateFileW(native.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) return LastError();
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK) return std::make_error_code(std::errc::invalid_argument);
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.Get(), &size)) return LastError();

    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    for (std::size_t done = 0; done < bytes.size();) {
        DWORD count = 0;
        const auto wanted = static_cast<DWORD>(std::min(bytes.size() - done, kLargestTransfer));
        if (!::ReadFile(file.Get(), &bytes[done], wanted, &count, nullptr)) return LastError();
        if (count == 0) bytes.resize(done);
        done += count;
    }
    return {};
}

std::error_code File_Replace(const std::string& path, std::string_view bytes) {
    std::wstring target = Path_ToNative(path);
    if (target.empty()) return std::make_error_code(std::errc::invalid_argument);
    SInherited inherited;
    if (const std::error_code error = Examine(target, inherited)) return error;

    std::wstring temporary;
    Handle file(CreateTemporary(target, inherited, temporary));
    if (!file) return LastError();
    std::error_code error = WriteAndClose(file, bytes);
    if (!error) error = Rename(temporary, target);
    if (error) {
        file.Close();
        ::DeleteFileW(temporary.c_str());
    }
    return error;
}

}  // namespace os
