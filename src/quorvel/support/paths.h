// The library keeps paths as UTF-8 text. Boost.Filesystem would take narrow text for the system's code page, so a path
// goes to it and comes from it only through ToPath and ToText.
#pragma once

#include <boost/filesystem/path.hpp>
#include <string>
#include <string_view>

#include "os/file.h"

namespace quorvel {

inline boost::filesystem::path ToPath(std::string_view text) {
    return os::Path_ToNative(text);
}

inline std::string ToText(const boost::filesystem::path& path) {
    return os::Path_FromNative(path.native());
}

/// The working directory that the process had when the library was loaded.
const boost::filesystem::path& StartDirectory();

/// <start directory>/AssemblyData/Variable/, with its last separator.
const std::string& VariableFolder();

}  // namespace quorvel
