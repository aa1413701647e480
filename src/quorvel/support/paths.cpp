#include "quorvel/support/paths.h"

#include <boost/filesystem/operations.hpp>

namespace quorvel {

const boost::filesystem::path& StartDirectory() {
    // This first runs while the library loads, where an exception would end the host.
    static const boost::filesystem::path directory = [] {
        boost::system::error_code ignored;
        return boost::filesystem::initial_path(ignored);
    }();
    return directory;
}

const std::string& VariableFolder() {
    static const std::string folder = ToText(StartDirectory() / "AssemblyData" / "Variable") + os::kSeparator;
    return folder;
}

}  // namespace quorvel
