/*
 * Answers questions about the print pattern by joining three shared sources on the unit id: the
 * colour group stored under the pattern layout key, the cart's unit records and the head layout.
 * Most functions start by fetching the group and return their failure value when it is null. The
 * group supplies colour, head and unit indexes, while colour codes, names and offsets come from
 * the cart. The cart height at the end builds on the offset spread computed just before it.
 */
#include "quorvel/layout/quorvel_o_pattern.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "quorvel/calibration/serialize_caliinfo_vertical.h"
#include "quorvel/layout/counts.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/layout/serialize_colorgroupinfo.h"
#include "quorvel/layout/serialize_headlayoutinfo.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"

using namespace quorvel;

namespace {

/// Null after the lookup's record.
const CColorGroupInfo* Pattern() {
    return Guard<const CColorGroupInfo*>(
        nullptr, [] { return QV_ColorGroup()->ColorGroupInfo_By_Key(CColorGroupInfo::Key_Pattern_Layout()); });
}

/// The cart name of a unit; nothing after the cart's record.
std::optional<std::string> ColorNameOf(int unitId) {
    return Guard(std::optional<std::string>(), [&] { return std::optional(QV_CartInfo()->UnitId2ColorName(unitId)); });
}

}  // namespace

int QV_Pattern_ColorCount_Get() {
    const CColorGroupInfo* group = Pattern();
    return group == nullptr ? 0 : group->ColorCount();
}

bool QV_Pattern_UnitIdList_Get(int colorIndex, int* unitIds, int& count) {
    const CColorGroupInfo* group = Pattern();
    return group != nullptr && Guard(QV_HERE, false, [&] { return group->UnitIdList_Get(colorIndex, unitIds, count); });
}

// An empty string is the failure value, for a missing group, a unit the cart cannot name or a unit
// outside the group. The cart is asked first, so the group is not searched for a unit without a
// colour name.
std::string QV_Pattern_UnitId2UnitName_2(int unitId) {
    const CColorGroupInfo* group = Pattern();
    if (group == nullptr) return {};
    const std::optional<std::string> colour = ColorNameOf(unitId);
    const SColorGroupUnitInfo* unit = colour ? group->UnitInfo_Get(unitId) : nullptr;
    if (unit == nullptr) return {};
    return Guard(QV_HERE, std::string(), [&] {
        // Stored indexes count from 0 and the name counts from 1: colour text "K" with HeadIndex 0
        // and UnitIndex 2 gives "K1-3". Widening to 64 bits before adding keeps an index of
        // 2147483647 from overflowing.
        return *colour + std::to_string(std::int64_t{unit->HeadIndex} + 1) + "-" +
               std::to_string(std::int64_t{unit->UnitIndex} + 1);
    });
}

bool QV_Pattern_UnitId2UnitName(int unitId, char* name, int& length) {
    const std::string text = QV_Pattern_UnitId2UnitName_2(unitId);
    // The empty text means the lookup failed, so the function returns false without touching name
    // or length.
    return !text.empty() && QV_CHECK_BUFFER(CopyOut(text, name, length, IfTooSmall::KeepCount));
}

EColorCode QV_Pattern_ColorCode_ByIndex(int colorIndex) {
    const CColorGroupInfo* group = Pattern();
    // The same -1 stands for a missing group and for a colour index without a unit, so one test
    // covers both.
    const int unitId = group == nullptr ? -1 : group->FirstUnitId_ByColorIndex(colorIndex);
    if (unitId == -1) return EColorCode::None;
    return Guard(EColorCode::None, [&] { return QV_CartInfo()->CartUnitInfo_Get(unitId).ColorCode; });
}

// Goes by way of the cart: its first unit with this colour gives an id, and the group's record for
// that id gives the index. -1 covers a missing group, a colour that no cart unit has and a unit
// the group lacks.
int QV_Pattern_ColorIndex_ByCode(EColorCode colour) {
    const CColorGroupInfo* group = Pattern();
    const int unitId = group == nullptr ? -1 : QV_CartInfo()->FirstUnitId_ByColorCode(colour);
    if (unitId == -1) return -1;
    const SColorGroupUnitInfo* unit = group->UnitInfo_Get(unitId);
    return unit == nullptr ? -1 : unit->ColorIndex;
}

bool QV_Pattern_ColorName_Get(int colorIndex, char* name, int& length) {
    const CColorGroupInfo* group = Pattern();
    const int unitId = group == nullptr ? -1 : group->FirstUnitId_ByColorIndex(colorIndex);
    const std::optional<std::string> text = unitId == -1 ? std::nullopt : ColorNameOf(unitId);
    return text && QV_CHECK_BUFFER(CopyOut(*text, name, length, IfTooSmall::KeepCount));
}

bool QV_Pattern_RipColorInfoList_Get(EColorCode* colours, int& count) {
    const CColorGroupInfo* group = Pattern();
    std::vector<EColorCode> codes;
    // The codes are gathered in a local vector first, so a failed listing leaves the caller's
    // buffer and count alone.
    const bool listed = group != nullptr && Guard(false, [&] { return group->RipColorInfoList_Get(codes); });
    if (!listed) return QV_FAILURE();
    return QV_CHECK_BUFFER(CopyOut(codes, colours, count));
}

int QV_Pattern_MaxHeadCountOfColor() {
    const CColorGroupInfo* group = Pattern();
    if (group == nullptr) return 0;
    // The largest HeadCountOfColor over the colours 0 and up.
    return CountByLargest(
        group->UnitInfoList_Get(), &SColorGroupUnitInfo::HeadIndex,
        [](const SColorGroupUnitInfo& unit) { return unit.ColorIndex >= 0; }, QV_HERE);
}

// The layout knows which line a unit is on and the group knows its colour, so each place on the
// line is looked up in the group by unit id. The first match in layout list order wins, and -1
// means that none matched.
int QV_Pattern_FirstUnitId_Get(int colorIndex, int lineIndex) {
    const CColorGroupInfo* group = Pattern();
    if (group == nullptr) return -1;
    for (const SHeadLayoutInfo& place : QV_HeadLayoutInfo()->HeadLayoutInfoList_Get()) {
        if (place.LineIndex != lineIndex) continue;
        const SColorGroupUnitInfo* unit = group->UnitInfo_Get(place.UnitId);
        if (unit != nullptr && unit->ColorIndex == colorIndex) return place.UnitId;
    }
    return -1;
}

// The distance between the foremost and rearmost heads, judged by the first unit of each. A place
// is the calibrated offset plus the cart offset: 0.5 + 10.0 and -0.2 + 40.0 give 10.5 and 39.8, so
// the result is 29.3 mm. A single head gives 0.
double QV_Pattern_HeadYOffset_mm_Max_Get() {
    const CColorGroupInfo* group = Pattern();
    if (group == nullptr) return 0.0;
    // Unit (c, h, 0) of every head, as UnitInfo_Get(c, h, 0) finds it: the first in list order.
    double lowest = 2147483647.0;
    // The bounds start crossed so that the first place replaces both. The placed flag is needed
    // because untouched bounds would differ by -4294967294.
    double highest = -2147483647.0;
    bool placed = false;
    const std::vector<SColorGroupUnitInfo>& units = group->UnitInfoList_Get();
    for (auto unit = units.begin(); unit != units.end(); ++unit) {
        if (unit->ColorIndex < 0 || unit->HeadIndex < 0 || unit->UnitIndex != 0) continue;
        // Searches just the records before this one, so the first of several equal ones counts. A
        // repeat stays out even when the first one had no cart record, as this test comes before
        // the cart lookup.
        const bool repeated = std::any_of(units.begin(), unit, [&](const SColorGroupUnitInfo& earlier) {
            return earlier.ColorIndex == unit->ColorIndex && earlier.HeadIndex == unit->HeadIndex &&
                   earlier.UnitIndex == 0;
        });
        if (repeated) continue;
        // FindBy gives null for a unit the cart lacks, where CartUnitInfo_Get would throw. Such a
        // head is passed over and the others still count.
        const SCartUnitInfo* cart =
            FindBy(QV_CartInfo()->CartUnitInfo_GetAll(), &SCartUnitInfo::UnitId, int{unit->UnitId});
        if (cart == nullptr) continue;
        const double y = QV_CaliInfo_Vertical()->YOffset_F2B_mm_Get(unit->UnitId) + cart->YOffset_Front2Back_mm;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        placed = true;
    }
    return placed ? highest - lowest : 0.0;
}

// Adds the head spread to the length of one unit: a length of 25.4 mm and a spread of 29.3 mm give
// 54.7 mm.
double QV_CartInfo_CartHeight_mm_Get() {
    return QV_CartInfo()->UnitLength_mm_Get() + QV_Pattern_HeadYOffset_mm_Max_Get();
}
