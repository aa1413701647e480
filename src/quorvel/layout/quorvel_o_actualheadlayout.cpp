/*
 * Answers questions about the groups, heads and units of the actual head layout, and measures and
 * changes the X distance between heads and between groups. The layout only says which unit sits
 * where; the offsets live in the cart's unit records, so reading a distance goes from place to
 * unit id to cart, and setting one writes back to the cart. Unit 0 of a head stands for the head
 * when a distance is measured.
 */
#include "quorvel/layout/quorvel_o_actualheadlayout.h"

#include <cmath>
#include <optional>

#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/support/log.h"

using namespace quorvel;

namespace {

CSerialize_ActualHeadLayoutInfo& Layout() {
    return *QV_ActualHeadLayout();
}

/// The cart unit at a place. Throws when the place has no record or the cart lacks the unit.
SCartUnitInfo UnitAt(int groupIndex, int headIndex, int unitIndex) {
    return QV_CartInfo()->CartUnitInfo_Get(Layout().UnitId_Get(groupIndex, headIndex, unitIndex));
}

double XOffset(int groupIndex, int headIndex, int unitIndex) {
    return UnitAt(groupIndex, headIndex, unitIndex).XOffset_Right2Left_mm;
}

/// Nothing when a place or a cart unit is missing.
std::optional<double> Distance(int fromGroup, int fromHead, int toGroup, int toHead) {
    // Signed, target minus start: offsets of 10 and 60 give 50, and -50 the other way round.
    return Guard(std::optional<double>(),
                 [&] { return std::optional(XOffset(toGroup, toHead, 0) - XOffset(fromGroup, fromHead, 0)); });
}

/// Gives each unit u of head h, for heads `firstHead` to `heads` - 1, the X offset `place`(h, u, its offset now), and
/// saves. Stops at the first unit that cannot be placed or saved. Throws for a missing place or cart unit.
template <class Place>
bool Move(int groupIndex, int firstHead, int heads, Place place) {
    // Head 0 gives the unit count for all heads, so a head with fewer units ends in a throw from
    // UnitAt.
    const int units = Layout().UnitCount_Get(groupIndex, 0);
    if (units == 0) return true;  // nothing to move on any head
    for (int h = firstHead; h < heads; ++h) {
        for (int u = 0; u < units; ++u) {
            SCartUnitInfo unit = UnitAt(groupIndex, h, u);
            unit.XOffset_Right2Left_mm = place(h, u, unit.XOffset_Right2Left_mm);
            // Checked before saving, so an overflowed offset never reaches the cart. Units saved
            // earlier in the loop keep their new offsets.
            if (!std::isfinite(unit.XOffset_Right2Left_mm)) return false;
            if (!QV_CartInfo()->CartUnitInfo_Update_ByUnitId(unit)) return false;
        }
    }
    return true;
}

}  // namespace

bool QV_ActualHeadLayout_ShowUIHeadSpace() {
    const int groups = Layout().GroupCount_Get();
    for (int g = 0; g < groups; ++g) {
        if (Layout().HeadCount_Get(g) >= 2) return true;
    }
    return false;
}

int QV_ActualHeadLayout_GroupCount_Get() {
    return Layout().GroupCount_Get();
}

int QV_ActualHeadLayout_HeadCount_Get(int groupIndex) {
    return Layout().HeadCount_Get(groupIndex);
}

int QV_ActualHeadLayout_UnitCount_Get(int groupIndex, int headIndex) {
    return Layout().UnitCount_Get(groupIndex, headIndex);
}

int QV_ActualHeadLayout_UnitId_Get(int groupIndex, int headIndex, int unitIndex) {
    return Guard(QV_HERE, -1, [&] { return Layout().UnitId_Get(groupIndex, headIndex, unitIndex); });
}

bool QV_ActualHeadLayout_UnitInfo_Get(int unitId, SActualHeadLayoutInfo_Unit& info) {
    return Guard(QV_HERE, false, [&] {
        info = Layout().UnitInfo_Get(unitId);
        return true;
    });
}

double QV_ActualHeadLayout_HeadSpace_mm_Get(int groupIndex) {
    std::optional<double> space;
    // The range is tested first, so the head count is not asked for a group that does not exist.
    if (groupIndex >= 0 && groupIndex < Layout().GroupCount_Get() && Layout().HeadCount_Get(groupIndex) >= 2) {
        space = Distance(groupIndex, 0, groupIndex, 1);
    }
    if (!space) QV_FAILURE();
    return space.value_or(0.0);
}

bool QV_ActualHeadLayout_HeadSpace_mm_Set(int groupIndex, double space_mm) {
    if (groupIndex < 0 || !std::isfinite(space_mm)) return QV_FAILURE();
    const int heads = Layout().HeadCount_Get(groupIndex);
    if (heads <= 1) return QV_FAILURE();
    return QV_CHECK(Guard(false, [&] {
        // Head 0 is the anchor and is not moved, so its offsets can be read again for each unit.
        // With a space of 50 and head 0's unit 1 at 3, unit 1 of head 2 goes to 2 * 50 + 3 = 103.
        return Move(groupIndex, 1, heads, [&](int h, int u, double) {
            return static_cast<double>(h) * space_mm + XOffset(groupIndex, 0, u);
        });
    }));
}

double QV_ActualHeadLayout_GroupSpace_mm_Get(int groupIndex) {
    // Group 0 is the origin of the measurement and has no space of its own, so asking for it is a
    // failure.
    const std::optional<double> space = groupIndex > 0 ? Distance(0, 0, groupIndex, 0) : std::nullopt;
    if (!space) QV_FAILURE();
    return space.value_or(0.0);
}

bool QV_ActualHeadLayout_GroupSpace_mm_Set(int groupIndex, double space_mm) {
    if (groupIndex <= 0 || groupIndex >= Layout().GroupCount_Get()) return QV_FAILURE();
    const std::optional<double> now = Distance(0, 0, groupIndex, 0);
    // Two finite values can still differ by more than a double holds, hence the test on the
    // difference.
    if (!now || !std::isfinite(space_mm - *now)) return QV_FAILURE();
    const double delta = space_mm - *now;
    const int heads = Layout().HeadCount_Get(groupIndex);
    // Starts at head 0 and shifts every unit by the same delta, which keeps the head spaces within
    // the group. A group at 100 that should be at 120 moves by 20.
    return QV_CHECK(Guard(
        false, [&] { return Move(groupIndex, 0, heads, [&](int, int, double offset) { return offset + delta; }); }));
}
