#include "tamcommon/browsedir.h"

#include <algorithm>
#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>
#include <string_view>
#include <vector>

#include "os/file.h"

namespace {

namespace fs = boost::filesystem;

/// Whether `name` matches `pattern`, in which "*" is any run of characters and "?" one character.
bool Matches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool IsLink(const fs::file_status& status) {
    return fs::is_symlink(status) || status.type() == fs::reparse_file;
}

}  // namespace

CBrowseDir::CBrowseDir() = default;

CBrowseDir::~CBrowseDir() {
    Stop();
    Wait_Exit(kInfinite);
}

bool CBrowseDir::Create(const std::list<std::string>& directories, std::string filter) {
    if (!Wait_Exit(0)) return false;
    m_Roots = directories;
    m_Filter = std::move(filter);
    return Start("CBrowseDir");
}

bool CBrowseDir::Initialize() {
    m_Pending.clear();
    for (const std::string& directory : m_Roots) {
        boost::system::error_code error;
        const fs::path native = os::Path_ToNative(directory);
        if (native.empty() || !fs::is_directory(native, error)) return false;
        m_Pending.push_back(directory);
    }
    return true;
}

bool CBrowseDir::Prepare() {
    return true;
}

void CBrowseDir::Finally() {
    m_Pending.clear();
}

bool CBrowseDir::OneLoop() {
    if (m_Pending.empty()) return false;
    const fs::path directory = os::Path_ToNative(m_Pending.front());
    m_Pending.pop_front();

    // The whole listing comes first, so that files written during the walk are neither met nor met twice.
    std::vector<fs::path> entries;
    boost::system::error_code error;
    for (fs::directory_iterator entry(directory, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        entries.push_back(entry->path());
    }
    std::sort(entries.begin(), entries.end());

    for (const fs::path& entry : entries) {
        const fs::file_status own = fs::symlink_status(entry, error);
        if (error) continue;
        const fs::file_status target = IsLink(own) ? fs::status(entry, error) : own;
        if (error) continue;
        const std::string path = os::Path_FromNative(entry.native());
        try {
            if (fs::is_directory(own)) {
                ProcessDir(path);
            } else if (fs::is_regular_file(target) &&
                       Matches(m_Filter, os::Path_FromNative(entry.filename().native()))) {
                ProcessFile(path);
            }
        } catch (...) {
            // The walk goes on after a file that fails in any way.
        }
    }
    return !m_Pending.empty();
}

bool CBrowseDir::ProcessFile(std::string) {
    return true;
}

bool CBrowseDir::ProcessDir(std::string path) {
    m_Pending.push_back(std::move(path));
    return true;
}

bool CBrowseDir::AppendDir(std::list<std::string>& directories) {
    m_Pending.insert(m_Pending.end(), directories.begin(), directories.end());
    return true;
}
