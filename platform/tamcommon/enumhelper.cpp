#include "tamcommon/enumhelper.h"

#include <algorithm>

#include "tolvane/log.h"

using tolvane::Severity;

std::string_view CEnumHelper::Index2String(std::span<const std::string_view> table, std::uint32_t index) {
    if (index < table.size()) return table[index];
    tolvane::Log(TOLVANE_HERE, Severity::Error, "failure");
    return {};
}

int CEnumHelper::String2Index(std::span<const std::string_view> table, std::string_view text) {
    const auto match = std::find(table.begin(), table.end(), text);
    if (match != table.end()) return static_cast<int>(match - table.begin());
    tolvane::Log(TOLVANE_HERE, Severity::Error, "can not match the enum string : ", text);
    return 0;
}
