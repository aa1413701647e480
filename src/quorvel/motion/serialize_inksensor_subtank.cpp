#include "quorvel/motion/serialize_inksensor_subtank.h"

#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kInkTankParam = xml::Attributes("SubItem", xml::Unknown::AttributeName,
    xml::Field("ColorCode", &SInkTankParam::ColorCode),
    xml::Field("SensorIndex", &SInkTankParam::SensorIndex));

constexpr auto kInkTankParamArray = xml::List("InkTankParam_Array", xml::Unknown::Silent, kInkTankParam);
// clang-format on

/// Replaces the list by the records of the element, with the records in the name of `site`. A malformed number ends
/// it, logged by the converter alone; memory that is short, by the record and by the list.
bool ReadTanks(xml::Node* node, SBufferData<SInkTankParam>& list, const Site& site) {
    list.clear();
    return kInkTankParamArray.Walk(node, site, [&](xml::Node* child) {
        SInkTankParam record{EColorCode::None, 0, 14, 20};
        if (!kInkTankParam.Load(child, record, site, nullptr)) return false;
        if (list.Element_Add(&record)) return true;
        Fail(site);         // the record's
        return Fail(site);  // the list's
    });
}

}  // namespace

CSerialize_InkSensor_SubTank::CSerialize_InkSensor_SubTank() = default;
CSerialize_InkSensor_SubTank::CSerialize_InkSensor_SubTank(const CSerialize_InkSensor_SubTank& other) = default;
CSerialize_InkSensor_SubTank& CSerialize_InkSensor_SubTank::operator=(const CSerialize_InkSensor_SubTank& other) =
    default;
CSerialize_InkSensor_SubTank::~CSerialize_InkSensor_SubTank() = default;

std::string CSerialize_InkSensor_SubTank::XmlFileName() {
    return "InkSensor_SubTank.xml";
}

bool CSerialize_InkSensor_SubTank::AllowAbsentFile() {
    return true;
}

bool CSerialize_InkSensor_SubTank::Read_SubNode(xml::Node* node) {
    const Site site = QV_HERE;
    if (xml::Name(node) != kInkTankParamArray.name) return xml::Skip(node, xml::Unknown::NodeName, site);
    return ReadTanks(node, m_InkTankParamList, site);
}

bool CSerialize_InkSensor_SubTank::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return kInkTankParamArray.Write(doc, root, m_InkTankParamList);
}

const SBufferData<SInkTankParam>& CSerialize_InkSensor_SubTank::InkTankParamList_Get() {
    return m_InkTankParamList;
}

bool CSerialize_InkSensor_SubTank::InkTankParamList_Get(SInkTankParam* buffer, int& count) {
    return QV_CHECK(CopyOut(m_InkTankParamList, buffer, count));
}

bool CSerialize_InkSensor_SubTank::InkTankParamList_Set(const SInkTankParam* records, int count) {
    if (!Assign(m_InkTankParamList, records, count)) return QV_FAILURE();
    return QV_CHECK(Serialize());
}
