#include "brenniccommon/bnhelper.h"

bool CBNHelper::ColorModeString_2_ColorCodeList(std::string_view text, std::vector<EColorCode>& colors) {
    const auto& names = kEnumTexts<EColorCode>;
    colors.clear();
    while (!text.empty()) {
        std::size_t best = 0;
        for (std::size_t code = 1; code < names.size(); ++code) {
            if (text.starts_with(names[code]) && (best == 0 || names[code].size() > names[best].size())) best = code;
        }
        if (best == 0) {
            colors.clear();
            return false;
        }
        colors.push_back(static_cast<EColorCode>(best));
        text.remove_prefix(names[best].size());
    }
    return true;
}
