#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "os/export.h"
#include "tolvane/log.h"

namespace boost::cnv {
enum class base : std::uint8_t;  // Defined in <boost/convert/parameters.hpp>.
}

/// The texts of values in configuration files. They do not depend on the process's locale, and each reads back to the
/// very value that was written. T is int, unsigned int, float, double or bool.
class PLATFORM_API CConfigContentConvert {
public:
    /// Throws std::domain_error for a NaN or an infinity, whose text could not be read again.
    template <class T>
    static std::string T_as_string(const T& value);

    /// A number is decimal, may have white space and a sign in front and nothing behind. Any other text, or a number
    /// outside the range of T, is logged and throws std::exception.
    ///
    /// A bool is "true" or "false" in any letter case, "1" or "0". Any other text is logged and reads as false.
    template <class T>
    static T string_as_T(const std::string& text) {
        if constexpr (std::is_same_v<T, bool>) {
            bool value = false;
            if (!Bool_Read(text, value)) {
                tolvane::Log(TOLVANE_HERE, tolvane::Severity::Error, "can not match the bool string : ", text);
            }
            return value;
        } else {
            T value{};
            std::string error;
            if (Number_Read(text, value, error)) return value;
            tolvane::Log(TOLVANE_HERE, tolvane::Severity::Error, "string : ", text);
            tolvane::Log(TOLVANE_HERE, tolvane::Severity::Error, error);
            throw std::exception();
        }
    }

    /// At least `width` digits, filled with zeros, behind a minus sign if negative; upper case, without "0x".
    static std::string Int32_2_String(int value, int width, boost::cnv::base base);

    /// Hexadecimal digits read in either letter case, with or without "0x". Fails as string_as_T does.
    static int String_2_Int32(std::string text, boost::cnv::base base);

    /// Fixed notation with at least `minDecimals`. A value that `maxDecimals` cannot hold exactly is written as
    /// T_as_string writes it, never rounded.
    static std::string Double_2_String(double value, int minDecimals, int maxDecimals);

private:
    // The conversions, which leave the records to the functions above.

    /// False, with the converter's message, for a text that string_as_T refuses; it is counted for the load under way.
    template <class T>
    static bool Number_Read(std::string_view text, T& value, std::string& error);
    /// False, with `value` false, for a text that is not a bool.
    static bool Bool_Read(std::string_view text, bool& value);
};

/// Decimal digits, without sign, fill or leading zeros. Compiled into each module that writes an unsigned value, as
/// string_as_T is; the other types' texts are the platform's.
template <>
inline std::string CConfigContentConvert::T_as_string<unsigned int>(const unsigned int& value) {
    return std::to_string(value);
}
