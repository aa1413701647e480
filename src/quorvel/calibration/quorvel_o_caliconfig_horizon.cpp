/*
 * Gives access to the shared horizontal calibration settings and keeps the stored unit offsets in
 * step with them. When a new base colour is set, the unit of that colour is looked up and all
 * stored results are re-based on it.
 */
#include "quorvel/calibration/quorvel_o_caliconfig_horizon.h"
#include "quorvel/calibration/serialize_caliinfo_horizon.h"
#include "quorvel/layout/serialize_colorgroupinfo.h"
#include "quorvel/layout/serialize_headlayoutinfo.h"
#include "quorvel/support/log.h"
#include "quorvel/support/packed.h"

using namespace quorvel;

bool QV_CaliConfig_Horizon_Param_Get(SCaliParam_Horizontal& param) {
    param = QV_CaliConfig_Horizon().CaliParam_Horizontal_Get();
    return true;
}

bool QV_CaliConfig_Horizon_Param_Set(const SCaliParam_Horizontal& param) {
    // Read before the new settings replace it; afterwards the two colours would always look equal
    // and no re-basing would happen.
    const int oldBase = QV_CaliConfig_Horizon().CaliParam_Horizontal_Get().ColorIndexOfBase;
    const int newBase = param.ColorIndexOfBase;
    if (!QV_CaliConfig_Horizon().CaliParam_Horizontal_Set(param)) return QV_FAILURE();
    if (newBase == oldBase) return true;
    // Must follow the set, because the lookup reads the base colour from the stored settings. If
    // re-basing then fails, the new settings stay in place.
    const int baseUnitId = QV_CaliConfig_Horizon_BaseDrawUnitId_Get();
    // One record for a false and a throw alike.
    return QV_CHECK(Guard(false, [&] { return QV_CaliInfo_Horizon().AdjustParam_By_BaseDrawUnitId(baseUnitId); }));
}

bool QV_CaliConfig_Horizon_SelectedUnitIdList_Set(int* ids, int count) {
    return Guard(QV_HERE, false, [&] { return QV_CaliConfig_Horizon().SelectedUnitIdList_Set(ids, count); });
}

// Takes the first unit in head layout order whose colour index is the base colour, or -1 when the
// colour group is missing or no unit matches.
int QV_CaliConfig_Horizon_BaseDrawUnitId_Get() {
    const int baseColour = QV_CaliConfig_Horizon().CaliParam_Horizontal_Get().ColorIndexOfBase;
    const CColorGroupInfo* group = QV_ColorGroup()->ColorGroupInfo_By_Key(CColorGroupInfo::Key_Pattern_Layout());
    if (group == nullptr) return -1;
    for (const SHeadLayoutInfo& line : QV_HeadLayoutInfo()->HeadLayoutInfoList_Get()) {
        const SColorGroupUnitInfo* unit = group->UnitInfo_Get(line.UnitId);
        if (unit != nullptr && FieldOf(*unit, &SColorGroupUnitInfo::ColorIndex) == baseColour) return line.UnitId;
    }
    return -1;
}

EDotSizeMode QV_CaliConfig_Bidirection_DotSizeMode_Get() {
    return QV_CaliConfig_Horizon().Bidirection_DotSizeMode_Get();
}

bool QV_CaliConfig_Bidirection_DotSizeMode_Set(EDotSizeMode mode) {
    return QV_CHECK(QV_CaliConfig_Horizon().Bidirection_DotSizeMode_Set(mode));
}

bool QV_CaliConfig_Bidirection_DotSizeMode_SupportList_Get(EDotSizeMode* buffer, int& count) {
    return QV_CHECK(QV_CaliConfig_Horizon().Bidirection_DotSizeMode_SupportList_Get(buffer, count));
}
