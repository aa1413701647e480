// Writing a record to the shared logger, without the weight of Boost.Log's headers.
#pragma once

#include <boost/current_function.hpp>
#include <boost/log/utility/string_literal.hpp>
#include <locale>
#include <sstream>
#include <string_view>

#include "os/export.h"

/// The statement where it stands. A macro, because a Boost.Log scope is built from literals only.
#define TOLVANE_HERE (::tolvane::Site{BOOST_CURRENT_FUNCTION, __FILE__, __LINE__})

namespace tolvane {

enum class Severity { Info = 1, Error = 2 };

/// The function, file and line in whose name a record is written.
struct Site {
    boost::log::string_literal function;
    boost::log::string_literal file;
    unsigned line;
};

PLATFORM_API void Push(const Site& site, Severity severity, std::string_view message) noexcept;

/// Writes one record whose message is the pieces run together, each as a standard stream prints it.
template <class... Pieces>
void Log(const Site& site, Severity severity, const Pieces&... pieces) noexcept {
    try {
        std::ostringstream message;
        message.imbue(std::locale::classic());
        (message << ... << pieces);
        Push(site, severity, message.str());
    } catch (...) {  // A record that cannot be built must not fail the operation that it reports on.
    }
}

}  // namespace tolvane
