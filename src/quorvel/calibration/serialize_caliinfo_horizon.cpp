/*
 * Joins the horizontal calibration table in m_Manager to its XML file. The manager does the
 * lookups, the changes and the XML conversion; this class adds the file name and decides when to
 * save. Lookups go straight to the manager and write nothing. Each update changes the manager
 * first and then calls Serialize, so memory and file move together as long as both steps succeed.
 */
#include "quorvel/calibration/serialize_caliinfo_horizon.h"

#include "quorvel/support/log.h"

CSerialize_CaliInfo_Horizon::CSerialize_CaliInfo_Horizon() = default;

CSerialize_CaliInfo_Horizon::CSerialize_CaliInfo_Horizon(const CSerialize_CaliInfo_Horizon& other) = default;

CSerialize_CaliInfo_Horizon& CSerialize_CaliInfo_Horizon::operator=(const CSerialize_CaliInfo_Horizon& other) = default;

CSerialize_CaliInfo_Horizon::~CSerialize_CaliInfo_Horizon() = default;

std::string CSerialize_CaliInfo_Horizon::XmlFileName() {
    return "CaliInfo_Horizon.xml";
}

bool CSerialize_CaliInfo_Horizon::AllowAbsentFile() {
    return true;
}

bool CSerialize_CaliInfo_Horizon::Serialize() {
    return CSerialize_Base::Serialize();
}

bool CSerialize_CaliInfo_Horizon::Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) {
    return m_Manager.Serialize(doc, root);
}

bool CSerialize_CaliInfo_Horizon::Read_SubNode(tam::XmlNode* node) {
    return QV_CHECK(m_Manager.Deserialize(node));
}

// The reference is to the live table. It is const, so changes have to go through the update
// methods below, which also save.
const CCaliInfo_Horizon_Manager& CSerialize_CaliInfo_Horizon::HorizonInfoManager_Get() {
    return m_Manager;
}

bool CSerialize_CaliInfo_Horizon::HorizonCaliInfo_Get(const SHorizonCaliInfo_Key& key, SHorizonCaliInfo_Unit* buffer,
                                                      int count) {
    return m_Manager.HorizonCaliInfo_Get(key, buffer, count);
}

bool CSerialize_CaliInfo_Horizon::HorizonCaliInfo_ByUnitId(const SHorizonCaliInfo_Key& key,
                                                           SHorizonCaliInfo_Unit& unit) {
    return m_Manager.HorizonCaliInfo_ByUnitId(key, unit);
}

float CSerialize_CaliInfo_Horizon::BiDir_Left2Right_Get(const SHorizonCaliInfo_Key& key) {
    return m_Manager.BidirCali_Left2Right_Get(key);
}

bool CSerialize_CaliInfo_Horizon::HorizonCaliInfo_Update_ByUnitId(const SHorizonCaliInfo_Key& key,
                                                                  const SHorizonCaliInfo_Unit& unit) {
    // The && order matters: a refused update returns false before any save. A failed save returns
    // false too, but then the manager already holds the new value, so false alone does not mean
    // that nothing changed.
    return QV_CHECK(m_Manager.HorizonCaliInfo_Update_ByUnitId(key, unit)) && QV_CHECK(Serialize());
}

bool CSerialize_CaliInfo_Horizon::BiDir_Left2Right_Update(const SHorizonCaliInfo_Key& key, float value) {
    return QV_CHECK(m_Manager.BidirCali_Left2Right_Update(key, value)) && QV_CHECK(Serialize());
}

bool CSerialize_CaliInfo_Horizon::AdjustParam_By_BaseDrawUnitId(int baseUnitId) {
    return QV_CHECK(m_Manager.AdjustParam_By_BaseDrawUnitId(baseUnitId)) && QV_CHECK(Serialize());
}
