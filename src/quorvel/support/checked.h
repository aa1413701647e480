// Arithmetic that must not overflow: compute in std::int64_t or double, then ask whether the result fits.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <utility>

namespace quorvel {

template <std::integral To, std::integral From>
constexpr std::optional<To> Fit(From value) {
    if (!std::in_range<To>(value)) return std::nullopt;
    return static_cast<To>(value);
}

/// Truncates toward zero, as a cast does. A NaN fits nothing.
template <std::integral To, std::floating_point From>
std::optional<To> Fit(From value) {
    static_assert(std::numeric_limits<To>::digits <= std::numeric_limits<double>::digits, "limits must be exact");
    const double whole = std::trunc(static_cast<double>(value));
    if (!(whole >= std::numeric_limits<To>::min() && whole <= std::numeric_limits<To>::max())) return std::nullopt;
    return static_cast<To>(whole);
}

/// Rounds as a cast does. A NaN or an infinity fits nothing.
template <std::floating_point To, std::floating_point From>
std::optional<To> Fit(From value) {
    if (!(std::abs(value) <= std::numeric_limits<To>::max())) return std::nullopt;
    return static_cast<To>(value);
}

}  // namespace quorvel
