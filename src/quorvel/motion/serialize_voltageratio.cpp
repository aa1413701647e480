#include "quorvel/motion/serialize_voltageratio.h"

#include <cmath>

#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kVoltageRatio = xml::Children("SubItem", xml::Unknown::NodeName,
    xml::Field("Temperature", &SVoltageRatio::Temperature),
    xml::Field("Ratio", &SVoltageRatio::Ratio));

constexpr auto kVoltageRatioArray = xml::List("VoltageRatio_Array", xml::Unknown::NodeNameColon, kVoltageRatio);
// clang-format on

}  // namespace

std::string CSerialize_VoltageRatio::XmlFileName() {
    return "VoltageRatio.xml";
}

bool CSerialize_VoltageRatio::AllowAbsentFile() {
    return true;
}

bool CSerialize_VoltageRatio::Read_SubNode(xml::Node* node) {
    if (xml::Name(node) != kVoltageRatioArray.name) return true;
    return QV_CHECK(Read_VoltageRatio_Array(node));
}

bool CSerialize_VoltageRatio::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return kVoltageRatioArray.Write(doc, root, m_VoltageRatioList);
}

bool CSerialize_VoltageRatio::Read_VoltageRatio_Array(xml::Node* node) {
    m_VoltageRatioList.clear();
    return kVoltageRatioArray.ReadEach(node, QV_HERE, [&](xml::Node* child) { return Read_VoltageRatio(child); });
}

/// An entry for which memory is short is left out, and the load goes on.
bool CSerialize_VoltageRatio::Read_VoltageRatio(xml::Node* node) {
    SVoltageRatio entry{};
    if (!kVoltageRatio.Read(node, entry, QV_HERE)) return false;
    if (!m_VoltageRatioList.Element_Add(&entry)) QV_FAILURE();
    return true;
}

const SBufferData<SVoltageRatio>& CSerialize_VoltageRatio::VoltageRatioList_Get() const {
    return m_VoltageRatioList;
}

float CSerialize_VoltageRatio::GetRatioByTemperature(float temperature) {
    if (m_VoltageRatioList.empty()) return 1.0F;
    const SVoltageRatio* best = m_VoltageRatioList.begin();
    float bestDistance = std::fabs(best->Temperature - temperature);
    for (const SVoltageRatio& entry : m_VoltageRatioList) {
        const float distance = std::fabs(entry.Temperature - temperature);
        if (distance < bestDistance) {
            best = &entry;
            bestDistance = distance;
        }
    }
    return best->Ratio;
}
