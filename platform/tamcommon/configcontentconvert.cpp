#include "tamcommon/configcontentconvert.h"

#include <algorithm>
#include <array>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/convert.hpp>
#include <boost/convert/stream.hpp>
#include <boost/thread/tss.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <type_traits>

#include "tamcommon/malformednumbers.h"
#include "tolvane/log.h"

namespace {

using tolvane::Severity;

template <class... Arguments>
std::string ToChars(Arguments... arguments) {
    std::array<char, 64> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), arguments...).ptr};
}

/// The shortest text that reads back exactly; with an exponent only where a person would want one.
template <class T>
std::string RealToText(T value) {
    if (!std::isfinite(value)) throw std::domain_error("a value is not a finite number");
    const double magnitude = std::abs(value);
    const bool fixed = magnitude == 0 || (magnitude >= 1e-9 && magnitude < 1e15);
    return ToChars(value, fixed ? std::chars_format::fixed : std::chars_format::scientific);
}

/// One converter for each thread, in the classic locale: building one for each number would be five times slower. It
/// is held by Boost.Thread rather than by a thread_local object: with MinGW-w64, a thread's thread_local storage is
/// freed before the destructors of what it holds run, which then write into freed memory.
boost::cnv::cstream& StreamConverter(boost::cnv::base base) {
    struct SClassic {
        SClassic() { converter(std::locale::classic())(std::skipws); }
        boost::cnv::cstream converter;
    };
    static boost::thread_specific_ptr<SClassic> perThread;
    if (perThread.get() == nullptr) perThread.reset(new SClassic());
    return perThread->converter(base == boost::cnv::base::hex ? std::hex : std::dec);
}

/// Whether the text is a negative number for an unsigned type, which a stream would take modulo its range.
template <class T>
bool IsNegativeUnsigned(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n\v\f\r");
    return std::is_unsigned_v<T> && first != std::string_view::npos && text[first] == '-';
}

/// Reads the texts that the writers produce.
template <class T, class... Base>
bool ReadPlain(std::string_view text, T& value, Base... base) {
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(static_cast<double>(value));
}

/// The stream converter decides what a number is. It is slow, so it sees only what ReadPlain has passed over. False,
/// with the converter's message, for a text that is not one number; the load under way learns of it. It stands apart
/// from ReadPlain, so that each caller inlines ReadPlain with its own base: with a constant 10, the compiler reads
/// decimal digits without the general loop for any base.
template <class T>
bool ReadByStream(std::string_view text, T& value, boost::cnv::base base, std::string& error) {
    try {
        const boost::cnv::cstream& converter = StreamConverter(base);
        const bool unreadable = text.empty() || IsNegativeUnsigned<T>(text);
        value = (unreadable ? boost::optional<T>() : boost::convert<T>(std::string(text), converter)).value();
        return true;
    } catch (const boost::bad_optional_access& failure) {
        tamcommon::MalformedNumber_Count();
        error = failure.what();
        return false;
    }
}

}  // namespace

template <class T>
std::string CConfigContentConvert::T_as_string(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        return RealToText(value);
    } else {
        return ToChars(value);
    }
}

template <class T>
bool CConfigContentConvert::Number_Read(std::string_view text, T& value, std::string& error) {
    return ReadPlain(text, value) || ReadByStream(text, value, boost::cnv::base::dec, error);
}

bool CConfigContentConvert::Bool_Read(std::string_view text, bool& value) {
    // The exact texts first: a comparison in any letter case looks up the locale's facet.
    value = text == "true" || text == "1";
    if (value || text == "false" || text == "0") return true;
    value = boost::iequals(text, "true", std::locale::classic());
    return value || boost::iequals(text, "false", std::locale::classic());
}

template PLATFORM_API std::string CConfigContentConvert::T_as_string(const int&);
template PLATFORM_API std::string CConfigContentConvert::T_as_string(const float&);
template PLATFORM_API std::string CConfigContentConvert::T_as_string(const double&);
template PLATFORM_API std::string CConfigContentConvert::T_as_string(const bool&);
template PLATFORM_API bool CConfigContentConvert::Number_Read(std::string_view, int&, std::string&);
template PLATFORM_API bool CConfigContentConvert::Number_Read(std::string_view, unsigned int&, std::string&);
template PLATFORM_API bool CConfigContentConvert::Number_Read(std::string_view, float&, std::string&);
template PLATFORM_API bool CConfigContentConvert::Number_Read(std::string_view, double&, std::string&);

std::string CConfigContentConvert::Int32_2_String(int value, int width, boost::cnv::base base) {
    std::string digits = ToChars(std::abs(std::int64_t{value}), static_cast<int>(base));
    for (char& digit : digits) {
        if (digit >= 'a') digit = static_cast<char>(digit - 'a' + 'A');
    }
    const auto wanted = static_cast<std::size_t>(std::max(width, 0));
    if (digits.size() < wanted) digits.insert(0, wanted - digits.size(), '0');
    return value < 0 ? '-' + digits : digits;
}

int CConfigContentConvert::String_2_Int32(std::string text, boost::cnv::base base) {
    int value = 0;
    std::string error;
    if (ReadPlain(text, value, static_cast<int>(base)) || ReadByStream(text, value, base, error)) return value;
    tolvane::Log(TOLVANE_HERE, Severity::Error, "string : ", text);
    tolvane::Log(TOLVANE_HERE, Severity::Error, error);
    throw std::exception();
}

std::string CConfigContentConvert::Double_2_String(double value, int minDecimals, int maxDecimals) {
    std::string text = RealToText(value);
    if (text.find('e') != std::string::npos) return text;
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    const int padding = std::min(minDecimals, maxDecimals) - decimals;
    if (padding <= 0) return text;
    if (decimals == 0) text += '.';
    return text.append(static_cast<std::size_t>(padding), '0');
}
