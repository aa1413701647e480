#pragma once

#include <string>

#include "quorvel/calibration/caliinfo_horizon_manager.h"
#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

/// "CaliInfo_Horizon.xml": the horizontal calibration results, which may be missing. Every change writes the whole
/// file, sorted; when the change itself fails, nothing is written.
class QV_API CSerialize_CaliInfo_Horizon : public CSerialize_Base {
public:
    bool Serialize() override;

    const CCaliInfo_Horizon_Manager& HorizonInfoManager_Get();

    // See the manager's members of these names.
    bool HorizonCaliInfo_Get(const SHorizonCaliInfo_Key& key, SHorizonCaliInfo_Unit* buffer, int count);
    bool HorizonCaliInfo_ByUnitId(const SHorizonCaliInfo_Key& key, SHorizonCaliInfo_Unit& unit);
    float BiDir_Left2Right_Get(const SHorizonCaliInfo_Key& key);
    bool HorizonCaliInfo_Update_ByUnitId(const SHorizonCaliInfo_Key& key, const SHorizonCaliInfo_Unit& unit);
    bool BiDir_Left2Right_Update(const SHorizonCaliInfo_Key& key, float value);
    bool AdjustParam_By_BaseDrawUnitId(int baseUnitId);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    CCaliInfo_Horizon_Manager m_Manager;
};

QV_API CSerialize_CaliInfo_Horizon& QV_CaliInfo_Horizon();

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
