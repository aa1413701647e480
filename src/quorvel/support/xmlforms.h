// The forms in which a value can stand as text in a file. A form has two functions:
//
//     static void Parse(std::string_view text, T& value);  // throws std::exception for a text that fails the load
//     static std::string Print(const T& value);
//
// A form that only one file uses is defined beside that file's tables.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "tamcommon/configcontentconvert.h"
#include "tamcommon/enumhelper.h"
#include "tamcommon/stringutils.h"

namespace quorvel::xml {

namespace detail {

/// Reads a number that std::from_chars reads whole, as string_as_T tries first, or a bool written "true" or "false", to
/// the value that string_as_T would give; false for any other text, which is string_as_T's to judge and log. The
/// texts that CConfigContentConvert::T_as_string writes all pass, and this spares building the std::string that
/// string_as_T takes for each of them, which costs a large file such as a print history of thousands of jobs a good
/// part of its reading.
template <class T>
bool ReadAsWritten(std::string_view text, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = text == "true";
        return value || text == "false";
    } else {
        T read{};
        const char* end = text.data() + text.size();
        const std::from_chars_result result = std::from_chars(text.data(), end, read);
        if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(read))) return false;
        value = read;
        return true;
    }
}

}  // namespace detail

/// Numbers in decimal, bools, enumerations by their texts, and texts as they are.
struct Plain {
    template <class T>
    static void Parse(std::string_view text, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = CEnumHelper::String2Enum<T>(std::string(text));
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (!detail::ReadAsWritten(text, value)) value = CConfigContentConvert::string_as_T<T>(std::string(text));
        } else {
            value = text;
        }
    }

    template <class T>
    static std::string Print(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return CEnumHelper::Enum2String_Eng(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return CConfigContentConvert::T_as_string(value);
        } else {
            return value;
        }
    }
};

/// A text that is read without the white space at its ends.
struct Trimmed : Plain {
    static void Parse(std::string_view text, std::string& value) { value = StringUtils::Trim(text); }
};

/// An int filled with zeros, so that identifiers line up: 07.
struct TwoDigits : Plain {
    static std::string Print(int value);
};

/// A double with seven decimals, or more where it needs them: 12.5000000.
struct Millimetres : Plain {
    static std::string Print(double value) { return CConfigContentConvert::Double_2_String(value, 7, 11); }
};

/// Ints joined by commas: 1,2,4. Reading replaces the list.
struct CommaList {
    static void Parse(std::string_view text, std::vector<int>& values);
    static std::string Print(const std::vector<int>& values);
};

}  // namespace quorvel::xml
