#include "tamcommon/stringutils.h"

#include <algorithm>
#include <boost/nowide/utf/utf.hpp>
#include <iterator>

namespace {

template <class From, class To>
bool Transcode(const std::basic_string<From>& from, std::basic_string<To>& to) {
    namespace utf = boost::nowide::utf;
    to.clear();
    for (auto position = from.begin(); position != from.end();) {
        const utf::code_point point = utf::utf_traits<From>::decode(position, from.end());
        if (point == utf::illegal || point == utf::incomplete) {
            to.clear();
            return false;
        }
        utf::utf_traits<To>::encode(point, std::back_inserter(to));
    }
    return true;
}

}  // namespace

bool StringUtils::Split_CharSeparator(const std::string& text, std::string separator, std::vector<std::string>& out,
                                      bool trim, bool keepEmpty) {
    if (separator.empty()) return false;
    if (text.empty()) return true;
    const std::string_view whole = text;
    for (std::size_t begin = 0; begin <= whole.size();) {
        const std::size_t end = std::min(whole.find_first_of(separator, begin), whole.size());
        std::string_view piece = whole.substr(begin, end - begin);
        if (trim) piece = Trim(piece);
        if (keepEmpty || !piece.empty()) out.emplace_back(piece);
        begin = end + 1;
    }
    return true;
}

std::string_view StringUtils::Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool StringUtils::AStr2WStr(const std::string& text, std::wstring& wide) {
    return Transcode(text, wide);
}

bool StringUtils::wstring_2_string(const std::wstring& wide, std::string& text) {
    return Transcode(wide, text);
}
