// The horizontal calibration results; see CSerialize_CaliInfo_Horizon and CCaliInfo_Horizon_Manager.
#pragma once

#include "quorvel/calibration/serialize_caliinfo_horizon.h"
#include "quorvel/export.h"

extern "C" {

/// The units of exactly this key, as CCaliInfo_Horizon::HorizonCaliInfo_Get: the count is not reported back.
QV_API bool QV_CaliInfo_Horizon_Get(const SHorizonCaliInfo_Key& key, SHorizonCaliInfo_Unit* buffer, int count);
/// The offsets of `unit.UnitId`, with the fallbacks of CCaliInfo_Horizon_Manager::HorizonCaliInfo_ByUnitId.
QV_API bool QV_CaliInfo_Horizon_UnitInfo_Get_ByUnitId(const SHorizonCaliInfo_Key& key, SHorizonCaliInfo_Unit& unit);
/// Adds the deltas to the unit's offsets, as the lookup with fallbacks gives them, and saves. For a new key that stores
/// a whole entry taken over from the nearest one. Two zero deltas change and write nothing; a sum that does not fit an
/// int is refused.
QV_API bool QV_CaliInfo_Horizon_UnitInfo_Update_ByUnitId(const SHorizonCaliInfo_Key& key, int unitId,
                                                         int deltaLeft2Right, int deltaRight2Left);
QV_API float QV_CaliInfo_Horizon_BiDir_Left2Right_Get(const SHorizonCaliInfo_Key& key);
/// Adds the delta to the value with fallbacks and saves, also for a delta of 0. A delta or sum that is not finite is
/// refused, and so is a fallback that cannot be scaled: nothing is then stored or written.
QV_API bool QV_CaliInfo_Horizon_BiDir_Left2Right_Update(const SHorizonCaliInfo_Key& key, float delta);
}
