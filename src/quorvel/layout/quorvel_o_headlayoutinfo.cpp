/*
 * Reads head layout data through the shared layout object for callers that use plain functions.
 * Colours need a second source: the layout gives the unit ids of a place or line, and the cart's
 * unit records turn those ids into names or codes. Lookups that can throw run inside Guard with
 * false as the fallback.
 */
#include "quorvel/layout/quorvel_o_headlayoutinfo.h"

#include <set>
#include <vector>

#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

using namespace quorvel;

namespace {

/// The distinct colours of a line's cart units, ascending; none for a negative line. Throws for a unit that the cart
/// lacks.
std::vector<EColorCode> LineColours(int lineIndex) {
    std::vector<int> unitIds;
    // The result can go unread: a negative line is refused before unitIds is touched, so the
    // vector stays empty and the loop adds nothing.
    QV_HeadLayoutInfo()->UnitIdList_ByLineIndex(lineIndex, unitIds);
    std::set<EColorCode> codes;
    for (const int unitId : unitIds) codes.insert(QV_CartInfo()->CartUnitInfo_Get(unitId).ColorCode);
    return {codes.begin(), codes.end()};
}

}  // namespace

int QV_HeadLayoutInfo_LineCount_Get() {
    return QV_HeadLayoutInfo()->LineCount_Get();
}

int QV_HeadLayoutInfo_HeadCount_Get(int lineIndex) {
    return QV_HeadLayoutInfo()->HeadCount_Get(lineIndex);
}

bool QV_HeadLayoutInfo_LineInfo_Get(int lineIndex, SHeadLayoutInfo* infos, int& count) {
    return QV_CHECK(Guard(false, [&] { return QV_HeadLayoutInfo()->LineInfo_Get(lineIndex, infos, count); }));
}

bool QV_HeadLayoutInfo_ColorName_Get(int lineIndex, int headIndex, char* name, int& length) {
    return Guard(QV_HERE, false, [&] {
        // Unit 0 speaks for the whole head. The lookup throws when the layout has no such unit,
        // hence the Guard around it.
        const SHeadLayoutInfo& info = QV_HeadLayoutInfo()->HeadLayoutInfo_Get(lineIndex, headIndex, 0);
        return CopyOut(QV_CartInfo()->UnitId2ColorName(info.UnitId), name, length);
    });
}

bool QV_HeadLayoutInfo_ColorCodeList_ByLineIndex(int lineIndex, EColorCode* colours, int& count) {
    std::vector<EColorCode> codes;
    const bool found = Guard(false, [&] {
        codes = LineColours(lineIndex);
        // A line without colours counts as not found, so CopyOut is not reached and the caller's
        // count keeps its value.
        return !codes.empty();
    });
    return QV_CHECK(found && CopyOut(codes, colours, count));
}
