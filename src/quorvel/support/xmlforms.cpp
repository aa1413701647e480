/*
 * Holds the bodies of the forms that print two-digit identifiers and read and print comma lists,
 * all through the shared converters.
 */
#include "quorvel/support/xmlforms.h"

#include <boost/convert/parameters.hpp>
#include <exception>

namespace quorvel::xml {

std::string TwoDigits::Print(int value) {
    return CConfigContentConvert::Int32_2_String(value, 2, boost::cnv::base::dec);
}

void CommaList::Parse(std::string_view text, std::vector<int>& values) {
    std::vector<std::string> pieces;
    // Empty pieces are kept, so "1,,2" gives the converter an empty piece instead of silently
    // shortening the list.
    if (!StringUtils::Split_CharSeparator(std::string(text), ",", pieces, /*trim=*/false, /*keepEmpty=*/true))
        throw std::exception();
    values.clear();
    for (const std::string& piece : pieces) values.push_back(CConfigContentConvert::string_as_T<int>(piece));
}

std::string CommaList::Print(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) {
        if (!text.empty()) text += ',';
        text += Plain::Print(value);
    }
    return text;
}

}  // namespace quorvel::xml
