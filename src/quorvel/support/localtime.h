#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace quorvel {

/// The local time to the second; nothing when the system cannot tell it.
std::optional<std::tm> LocalTime();

/// The same as YYYYMMDDTHHMMSS.
std::optional<std::string> LocalTime_IsoString();

}  // namespace quorvel
