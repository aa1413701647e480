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

}  // namespace

std::string CSerialize_InkSensor_SubTank::XmlFileName() {
    return "InkSensor_SubTank.xml";
}

bool CSerialize_InkSensor_SubTank::AllowAbsentFile() {
    return true;
}

bool CSerialize_InkSensor_SubTank::Read_SubNode(xml::Node* node) {
    if (xml::Name(node) != kInkTankParamArray.name) return xml::Skip(node, xml::Unknown::NodeName, QV_HERE);
    return QV_CHECK(Read_InkTankParam_Array(node));
}

bool CSerialize_InkSensor_SubTank::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return kInkTankParamArray.Write(doc, root, m_InkTankParamList);
}

bool CSerialize_InkSensor_SubTank::Read_InkTankParam_Array(xml::Node* node) {
    m_InkTankParamList.clear();
    return kInkTankParamArray.ReadEach(node, QV_HERE, [&](xml::Node* child) { return Read_InkTankParam(child); });
}

bool CSerialize_InkSensor_SubTank::Read_InkTankParam(xml::Node* node) {
    SInkTankParam record{EColorCode::None, 0, 14, 20};
    if (!kInkTankParam.Read(node, record, QV_HERE)) return false;
    return QV_CHECK(m_InkTankParamList.Element_Add(&record));
}

const SBufferData<SInkTankParam>& CSerialize_InkSensor_SubTank::InkTankParamList_Get() const {
    return m_InkTankParamList;
}

bool CSerialize_InkSensor_SubTank::InkTankParamList_Get(SInkTankParam* buffer, int& count) const {
    return QV_CHECK(CopyOut(m_InkTankParamList, buffer, count));
}

bool CSerialize_InkSensor_SubTank::InkTankParamList_Set(const SInkTankParam* records, int count) {
    if (!Assign(m_InkTankParamList, records, count)) return QV_FAILURE();
    return QV_CHECK(Serialize());
}
