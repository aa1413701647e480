#include <cmath>
#include <vector>

#include "quorvel/calibration/quorvel_o_caliconfig_linelocation.h"
#include "quorvel/calibration/serialize_caliinfo_vertical.h"
#include "quorvel/layout/serialize_actualheadlayoutinfo.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/support/log.h"

using namespace quorvel;

namespace {

/// 25.4 as a float holds it, widened: the stored offsets were computed with this value.
constexpr double kMillimetresPerInch = static_cast<double>(25.4F);
static_assert(kMillimetresPerInch == 25.399999618530273);

/// Adds the correction to every unit of the calibrated unit's group, in a copy, so that a sum which is not finite
/// changes nothing, and saves; a failure is logged in the name of `site`. Throws for a calibrated unit that the actual
/// head layout lacks.
bool Apply(double delta_mm, const Site& site) {
    const int unitId = QV_CaliConfig_LineLocation()->UnitId_Calibration_Get();
    const int group = QV_ActualHeadLayout()->UnitInfo_Get(unitId).GroupIndex;
    std::vector<int> unitIds;
    QV_ActualHeadLayout()->GroupIndex_2_UnitIdList(group, unitIds);
    CSerialize_CaliInfo_Vertical results = *QV_CaliInfo_Vertical();
    for (const int id : unitIds) {
        if (!results.YOffset_F2B_mm_Update(id, delta_mm, false)) return Fail(site);
    }
    *QV_CaliInfo_Vertical() = results;
    return QV_CaliInfo_Vertical()->Serialize() || Fail(site);
}

}  // namespace

bool QV_CaliConfig_LineLocation_ShowUI_LineLocation_Get() {
    return QV_CaliConfig_LineLocation()->ShowUI_LineLocation_Get();
}

int QV_CaliConfig_LineLocation_UnitId_Standard_Get() {
    return QV_CaliConfig_LineLocation()->UnitId_Standard_Get();
}

bool QV_CaliConfig_LineLocation_UnitId_Standard_Set(int unitId) {
    return QV_CaliConfig_LineLocation()->UnitId_Standard_Set(unitId);
}

int QV_CaliConfig_LineLocation_UnitId_Calibration_Get() {
    return QV_CaliConfig_LineLocation()->UnitId_Calibration_Get();
}

bool QV_CaliConfig_LineLocation_UnitId_Calibration_Set(int unitId) {
    return QV_CaliConfig_LineLocation()->UnitId_Calibration_Set(unitId);
}

bool QV_CaliConfig_LineLocation_Update(double offset_pixel) {
    if (std::abs(offset_pixel) < 0.001) return true;
    const int unitResolution = QV_CartInfo()->CartHeadBaseInfo_Get().UnitYResolution;
    if (unitResolution == 0) return QV_FAILURE();
    const double delta_mm = (offset_pixel * -1.0) / unitResolution * kMillimetresPerInch;
    if (!std::isfinite(delta_mm)) return QV_FAILURE();
    const Site site = QV_HERE;
    return Guard(site, false, [&] { return Apply(delta_mm, site); });
}
