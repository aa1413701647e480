#include <cmath>
#include <cstdint>
#include <optional>

#include "quorvel/calibration/caliinfo_horizon_lookup.h"
#include "quorvel/calibration/quorvel_o_caliinfo_horizon.h"
#include "quorvel/support/checked.h"
#include "quorvel/support/log.h"

using namespace quorvel;

bool QV_CaliInfo_Horizon_Get(const SHorizonCaliInfo_Key& key, SHorizonCaliInfo_Unit* buffer, int count) {
    return QV_CaliInfo_Horizon().HorizonCaliInfo_Get(key, buffer, count);
}

bool QV_CaliInfo_Horizon_UnitInfo_Get_ByUnitId(const SHorizonCaliInfo_Key& key, SHorizonCaliInfo_Unit& unit) {
    return QV_CaliInfo_Horizon().HorizonCaliInfo_ByUnitId(key, unit);
}

bool QV_CaliInfo_Horizon_UnitInfo_Update_ByUnitId(const SHorizonCaliInfo_Key& key, int unitId, int deltaLeft2Right,
                                                  int deltaRight2Left) {
    if (deltaLeft2Right == 0 && deltaRight2Left == 0) return true;
    SHorizonCaliInfo_Unit unit{unitId, 0, 0};
    if (!QV_CaliInfo_Horizon().HorizonCaliInfo_ByUnitId(key, unit)) return QV_FAILURE();
    const std::optional<int> left = Fit<int>(std::int64_t{unit.Left2Right} + deltaLeft2Right);
    const std::optional<int> right = Fit<int>(std::int64_t{unit.Right2Left} + deltaRight2Left);
    if (!left || !right) return QV_FAILURE();
    const SHorizonCaliInfo_Unit updated{unitId, *left, *right};
    // One record for a false and a throw alike.
    return QV_CHECK(Guard(false, [&] { return QV_CaliInfo_Horizon().HorizonCaliInfo_Update_ByUnitId(key, updated); }));
}

float QV_CaliInfo_Horizon_BiDir_Left2Right_Get(const SHorizonCaliInfo_Key& key) {
    return QV_CaliInfo_Horizon().BiDir_Left2Right_Get(key);
}

bool QV_CaliInfo_Horizon_BiDir_Left2Right_Update(const SHorizonCaliInfo_Key& key, float delta) {
    if (!std::isfinite(delta)) return QV_FAILURE();
    const std::optional<float> current =
        calibration::BidirCali_Left2Right_WithFallbacks(QV_CaliInfo_Horizon().HorizonInfoManager_Get(), key);
    if (!current) {
        // A fallback that cannot be scaled gives no value to add to, and nothing is stored: the lookup logs it, in its
        // own name, and this function adds no record.
        QV_CaliInfo_Horizon().BiDir_Left2Right_Get(key);
        return false;
    }
    const float value = *current + delta;
    return Guard(QV_HERE, false, [&] { return QV_CaliInfo_Horizon().BiDir_Left2Right_Update(key, value); });
}
