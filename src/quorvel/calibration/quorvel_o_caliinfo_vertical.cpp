#include "quorvel/calibration/quorvel_o_caliinfo_vertical.h"

double QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(int unitId) {
    return QV_CaliInfo_Vertical()->YOffset_F2B_mm_Get(unitId);
}

bool QV_CaliInfo_Vertical_ClearAll() {
    return QV_CaliInfo_Vertical()->ClearAll();
}
