#include "quorvel/support/localtime.h"

#include <array>
#include <boost/date_time/posix_time/conversion.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace quorvel {

std::optional<std::tm> LocalTime() {
    try {
        return boost::posix_time::to_tm(boost::posix_time::second_clock::local_time());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> LocalTime_IsoString() {
    // Boost's own ISO text goes through the global locale, which may group the digits of the year.
    const std::optional<std::tm> now = LocalTime();
    std::array<char, sizeof("YYYYMMDDTHHMMSS")> text{};
    if (!now || std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%S", &*now) == 0) return std::nullopt;
    return text.data();
}

}  // namespace quorvel
