#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <utility>

#include "os/file.h"

namespace os {
namespace {

constexpr int kMaxLinks = 40;
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kPermissions = 07777;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

class Descriptor {
public:
    explicit Descriptor(int number) : m_Number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    explicit operator bool() const { return m_Number >= 0; }
    int Get() const { return m_Number; }
    bool Close() { return m_Number < 0 || ::close(std::exchange(m_Number, -1)) == 0; }

private:
    int m_Number;
};

bool HasNul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}

std::error_code CheckRegular(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return {};
    return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
}

/// The folder of a path, ending in its separator.
std::string FolderOf(const std::string& path) {
    const std::size_t separator = path.rfind('/');
    return separator == std::string::npos ? "./" : path.substr(0, separator + 1);
}

/// Follows `path` for as long as it names a symbolic link. What it ends at need not exist.
std::error_code FollowLinks(std::string& path) {
    for (int i = 0; i < kMaxLinks; ++i) {
        std::array<char, PATH_MAX> link;
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length <= 0) return errno == EINVAL || errno == ENOENT ? std::error_code() : LastError();
        path = (link[0] == '/' ? "" : FolderOf(path)) + std::string(link.data(), static_cast<std::size_t>(length));
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

/// Creates a file of a new name in `folder`. The name has nothing of the target's, so that a search for copies of the
/// target never finds what a killed process left behind.
int CreateTemporary(const std::string& folder, mode_t mode, std::string& path) {
    static std::atomic<unsigned> serial;
    for (;;) {
        path = folder + "~" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".tmp";
        const int number = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (number >= 0 || errno != EEXIST) return number;
    }
}

std::error_code WriteAndClose(Descriptor& file, std::string_view bytes, const struct stat* replaced) {
    if (replaced != nullptr) {
        // Only a privileged process may give a file away; any other can at most keep the group.
        [[maybe_unused]] const bool kept = ::fchown(file.Get(), replaced->st_uid, replaced->st_gid) == 0 ||
                                           ::fchown(file.Get(), static_cast<uid_t>(-1), replaced->st_gid) == 0;
        if (::fchmod(file.Get(), replaced->st_mode & kPermissions) != 0) return LastError();
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.Get()) == 0 && file.Close() ? std::error_code() : LastError();
}

}  // namespace

NativeString Path_ToNative(std::string_view path) {
    return path.find('\0') == std::string_view::npos ? NativeString(path) : NativeString();
}

std::string Path_FromNative(const NativeString& path) {
    return path;
}

std::error_code File_Identity(const std::string& path, FileIdentity& identity) {
    if (HasNul(path)) return std::make_error_code(std::errc::invalid_argument);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return LastError();
    identity = {static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino)};
    return {};
}

std::error_code File_Read(const std::string& path, std::string& bytes) {
    if (HasNul(path)) return std::make_error_code(std::errc::invalid_argument);
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file || ::fstat(file.Get(), &status) != 0) return LastError();
    if (const std::error_code error = CheckRegular(status)) return error;

    bytes.resize(static_cast<std::size_t>(status.st_size));
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file.Get(), &bytes[done], bytes.size() - done);
        if (count < 0 && errno != EINTR) return LastError();
        if (count == 0) bytes.resize(done);
        if (count > 0) done += static_cast<std::size_t>(count);
    }
    return {};
}

std::error_code File_Replace(const std::string& path, std::string_view bytes) {
    if (path.empty() || HasNul(path)) return std::make_error_code(std::errc::invalid_argument);
    std::string target = path;
    if (const std::error_code error = FollowLinks(target)) return error;

    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return LastError();
    if (exists) {
        if (const std::error_code error = CheckRegular(status)) return error;
        // A rename asks nothing of the file it replaces, and root passes every access check.
        if ((status.st_mode & kAnyWrite) == 0) return std::make_error_code(std::errc::permission_denied);
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return LastError();
    }

    const std::string folderPath = FolderOf(target);
    const Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return LastError();

    std::string temporary;
    Descriptor file(CreateTemporary(folderPath, exists ? 0600 : 0666, temporary));
    if (!file) return LastError();
    std::error_code error = WriteAndClose(file, bytes, exists ? &status : nullptr);
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // EINVAL: this file system has no flush for folders.
    return ::fsync(folder.Get()) == 0 || errno == EINVAL ? std::error_code() : LastError();
}

}  // namespace os
