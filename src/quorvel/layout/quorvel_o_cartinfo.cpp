/*
 * Offers the cart's records and settings as free functions that pass each call on to the shared
 * cart object, turning a throw into false where they use Guard.
 */
#include "quorvel/layout/quorvel_o_cartinfo.h"

#include "quorvel/support/log.h"

using namespace quorvel;

bool QV_CartInfo_CartHeadBaseInfo_Get(SCartHeadBaseInfo& info) {
    info = QV_CartInfo()->CartHeadBaseInfo_Get();
    return true;
}

bool QV_CartInfo_Get_ByUnitId(SCartUnitInfo& info) {
    return Guard(QV_HERE, false, [&] {
        // `info` is both question and answer: its UnitId selects the record that then overwrites
        // it. A throwing lookup leaves it as it was.
        info = QV_CartInfo()->CartUnitInfo_Get(info.UnitId);
        return true;
    });
}

EColorCode QV_CartInfo_ColorCode_ByUnitId(int unitId) {
    return QV_CartInfo()->ColorCode_ByUnitId(unitId);
}

bool QV_CartInfo_ColorCode_Set(int unitId, EColorCode colour, bool save) {
    return QV_CHECK(QV_CartInfo()->ColorCode_Set(unitId, colour, save));
}

bool QV_CartInfo_Save2File() {
    return QV_CHECK(QV_CartInfo()->Serialize());
}

double QV_CartInfo_MaxOffset_X_mm_Get() {
    return QV_CartInfo()->MaxOffset_X_mm_Get();
}

int QV_CartInfo_HeadResolution_Y_Get() {
    return QV_CartInfo()->HeadResolution_Y_Get();
}

bool QV_CartInfo_AllUnitId_Get(int* ids, int& count) {
    return QV_CHECK(Guard(false, [&] { return QV_CartInfo()->AllUnitId_Get(ids, count); }));
}
