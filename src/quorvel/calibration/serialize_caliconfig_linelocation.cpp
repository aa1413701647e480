#include "quorvel/calibration/serialize_caliconfig_linelocation.h"

#include "quorvel/calibration/calibration_common.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

struct CSerialize_CaliConfig_LineLocation::Format {
    using Self = CSerialize_CaliConfig_LineLocation;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Nested(calibration::kFlagLine, &Self::m_FlagLine),
        xml::Field("ShowUI_LineLocation", &Self::m_ShowUI_LineLocation),
        xml::Field("UnitId_Standard", &Self::m_UnitId_Standard),
        xml::Field("UnitId_Calibration", &Self::m_UnitId_Calibration),
        xml::Field("FontSizeOfScale_mm", &Self::m_FontSizeOfScale_mm));
    // clang-format on
};

CSerialize_CaliConfig_LineLocation::CSerialize_CaliConfig_LineLocation() = default;

CSerialize_CaliConfig_LineLocation::CSerialize_CaliConfig_LineLocation(
    const CSerialize_CaliConfig_LineLocation& other) = default;

CSerialize_CaliConfig_LineLocation& CSerialize_CaliConfig_LineLocation::operator=(
    const CSerialize_CaliConfig_LineLocation& other) = default;

std::string CSerialize_CaliConfig_LineLocation::XmlFileName() {
    return "CaliConfig_LineLocation.xml";
}

bool CSerialize_CaliConfig_LineLocation::AllowAbsentFile() {
    return true;
}

bool CSerialize_CaliConfig_LineLocation::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_CaliConfig_LineLocation::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_CaliConfig_LineLocation::ShowUI_LineLocation_Get() {
    return m_ShowUI_LineLocation;
}

int CSerialize_CaliConfig_LineLocation::UnitId_Standard_Get() {
    return m_UnitId_Standard;
}

bool CSerialize_CaliConfig_LineLocation::UnitId_Standard_Set(int unitId) {
    m_UnitId_Standard = unitId;
    return QV_CHECK(Serialize());
}

int CSerialize_CaliConfig_LineLocation::UnitId_Calibration_Get() {
    return m_UnitId_Calibration;
}

bool CSerialize_CaliConfig_LineLocation::UnitId_Calibration_Set(int unitId) {
    m_UnitId_Calibration = unitId;
    return QV_CHECK(Serialize());
}

bool CSerialize_CaliConfig_LineLocation::StepConfig_FlagLine_Get(int xResolution, SStepConfig_FlagLine_Pixel& out) {
    out = calibration::FlagLine_Pixel(m_FlagLine, xResolution, QV_CartInfo()->CartHeadBaseInfo_Get().UnitYResolution);
    return true;
}

float CSerialize_CaliConfig_LineLocation::FontSizeOfScale_mm_Get() {
    return m_FontSizeOfScale_mm;
}
