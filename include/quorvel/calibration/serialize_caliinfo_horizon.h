#pragma once

#include <string>

#include "quorvel/calibration/caliinfo_horizon_manager.h"
#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

/// "CaliInfo_Horizon.xml": the horizontal calibration results, which may be missing. Every change writes the whole
/// file, sorted; when the change itself fails, nothing is written.
class QV_API CSerialize_CaliInfo_Horizon : public CSerialize_Base {
public:
    CSerialize_CaliInfo_Horizon();
    /// Copies every result: each object owns its own.
    CSerialize_CaliInfo_Horizon(const CSerialize_CaliInfo_Horizon& other);
    CSerialize_CaliInfo_Horizon& operator=(const CSerialize_CaliInfo_Horizon& other);
    ~CSerialize_CaliInfo_Horizon() override;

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
