#include "quorvel/calibration/serialize_caliconfig_checknozzle.h"

#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kCheckNozzleParam = xml::Children("CheckNozzleParam", xml::Unknown::NodeNameColon,
    xml::Field("PrintSpeed", &SCaliParam_CheckNozzle::PrintSpeed),
    xml::Field("ColorIndexOfDate", &SCaliParam_CheckNozzle::ColorIndexOfDate),
    xml::Field("FontSize", &SCaliParam_CheckNozzle::FontSize),
    xml::Field("TwoBitLine_interval_mm", &SCaliParam_CheckNozzle::TwoBitLine_interval_mm),
    xml::Field("SpitAll_Len_mm", &SCaliParam_CheckNozzle::SpitAll_Len_mm),
    xml::Field("SpitOne_Len_mm", &SCaliParam_CheckNozzle::SpitOne_Len_mm),
    xml::Field("SpitOne_LoopCount", &SCaliParam_CheckNozzle::SpitOne_LoopCount),
    xml::Field("Interval_mm", &SCaliParam_CheckNozzle::Interval_mm));

constexpr auto kUnitInfo = xml::Attributes("SubItem", xml::Unknown::AttributeName,
    xml::Field("UnitId", &SUnitInfo_CheckNozzle::UnitId, xml::TwoDigits()),
    xml::Field("SpitIndex", &SUnitInfo_CheckNozzle::SpitIndex, xml::TwoDigits()));

constexpr auto kUnitInfoArray = xml::List("UnitInfo_CheckNozzle_Array", xml::Unknown::NodeNameColon, kUnitInfo);
// clang-format on

}  // namespace

struct CSerialize_CaliConfig_CheckNozzle::Format {
    using Self = CSerialize_CaliConfig_CheckNozzle;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kCheckNozzleParam, &Self::Read_CheckNozzleParam, &Self::Write_CheckNozzleParam),
        xml::Section(kUnitInfoArray, &Self::Read_UnitInfo_CheckNozzle_Array, &Self::Write_UnitInfo_CheckNozzle_Array));
    // clang-format on
};

CSerialize_CaliConfig_CheckNozzle::CSerialize_CaliConfig_CheckNozzle() = default;

CSerialize_CaliConfig_CheckNozzle::CSerialize_CaliConfig_CheckNozzle(const CSerialize_CaliConfig_CheckNozzle& other) =
    default;

CSerialize_CaliConfig_CheckNozzle& CSerialize_CaliConfig_CheckNozzle::operator=(
    const CSerialize_CaliConfig_CheckNozzle& other) = default;

CSerialize_CaliConfig_CheckNozzle::~CSerialize_CaliConfig_CheckNozzle() = default;

std::string CSerialize_CaliConfig_CheckNozzle::XmlFileName() {
    return "CaliConfig_CheckNozzle.xml";
}

bool CSerialize_CaliConfig_CheckNozzle::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_CaliConfig_CheckNozzle::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_CaliConfig_CheckNozzle::Read_CheckNozzleParam(xml::Node* node) {
    return kCheckNozzleParam.Read(node, m_CheckNozzleParam, QV_HERE);
}

bool CSerialize_CaliConfig_CheckNozzle::Write_CheckNozzleParam(xml::Document& doc, xml::Node* parent) {
    return kCheckNozzleParam.Write(doc, parent, m_CheckNozzleParam);
}

bool CSerialize_CaliConfig_CheckNozzle::Read_UnitInfo_CheckNozzle_Array(xml::Node* node) {
    m_UnitInfo_CheckNozzle.clear();
    return kUnitInfoArray.ReadEach(node, QV_HERE, [this](xml::Node* item) { return Read_UnitInfo_CheckNozzle(item); });
}

bool CSerialize_CaliConfig_CheckNozzle::Write_UnitInfo_CheckNozzle_Array(xml::Document& doc, xml::Node* parent) {
    return kUnitInfoArray.WriteEach(doc, parent, m_UnitInfo_CheckNozzle, [&](xml::Node* array, const auto& unit) {
        return Write_UnitInfo_CheckNozzle(doc, array, unit);
    });
}

bool CSerialize_CaliConfig_CheckNozzle::Read_UnitInfo_CheckNozzle(xml::Node* node) {
    SUnitInfo_CheckNozzle unit{};
    if (!kUnitInfo.Read(node, unit, QV_HERE)) return false;
    Append(m_UnitInfo_CheckNozzle, unit);
    return true;
}

bool CSerialize_CaliConfig_CheckNozzle::Write_UnitInfo_CheckNozzle(xml::Document& doc, xml::Node* parent,
                                                                   const SUnitInfo_CheckNozzle& unit) {
    return kUnitInfo.Write(doc, parent, unit);
}

const SCaliParam_CheckNozzle& CSerialize_CaliConfig_CheckNozzle::CheckNozzleParam_Get() {
    return m_CheckNozzleParam;
}

bool CSerialize_CaliConfig_CheckNozzle::CheckNozzleParam_Get(SCaliParam_CheckNozzle& param) {
    param = m_CheckNozzleParam;
    return true;
}

bool CSerialize_CaliConfig_CheckNozzle::CheckNozzleParam_Set(const SCaliParam_CheckNozzle& param) {
    m_CheckNozzleParam = param;
    return QV_CHECK(Serialize());
}

const std::vector<SUnitInfo_CheckNozzle>& CSerialize_CaliConfig_CheckNozzle::UnitInfo_CheckNozzle_Get() {
    return m_UnitInfo_CheckNozzle;
}
