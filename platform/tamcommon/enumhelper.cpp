#include "tamcommon/enumhelper.h"

#include <algorithm>

bool CEnumHelper::Index2String(std::span<const std::string_view> table, std::uint32_t index, std::string_view& text) {
    if (index >= table.size()) return false;
    text = table[index];
    return true;
}

int CEnumHelper::String2Index(std::span<const std::string_view> table, std::string_view text) {
    const auto match = std::find(table.begin(), table.end(), text);
    return match == table.end() ? -1 : static_cast<int>(match - table.begin());
}
