/*
 * Splits a colour-set text into colour codes by repeatedly cutting the longest matching name off
 * its front.
 */
#include "brenniccommon/bnhelper.h"

#include <string_view>

bool CBNHelper::ColorModeString_2_ColorCodeList(std::string text, std::vector<EColorCode>& colors) {
    const auto& names = kEnumTexts<EColorCode>;
    colors.clear();
    for (std::string_view rest = text; !rest.empty();) {
        std::size_t best = 0;
        // Starts at 1, so that best 0 can mean no match; for "Wp", W matches first and the longer
        // Wp replaces it.
        for (std::size_t code = 1; code < names.size(); ++code) {
            if (rest.starts_with(names[code]) && (best == 0 || names[code].size() > names[best].size())) best = code;
        }
        if (best == 0) {
            colors.clear();
            return false;
        }
        colors.push_back(static_cast<EColorCode>(best));
        rest.remove_prefix(names[best].size());
    }
    return true;
}
