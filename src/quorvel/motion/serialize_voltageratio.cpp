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

/// Replaces the table by the entries of the element, with the records in the name of `site`. An entry for which
/// memory is short is left out, and the reading goes on. A malformed number ends it, logged by the converter alone.
bool ReadRatios(xml::Node* node, SBufferData<SVoltageRatio>& list, const Site& site) {
    list.clear();
    return kVoltageRatioArray.Walk(node, site, [&](xml::Node* child) {
        SVoltageRatio entry{};
        if (!kVoltageRatio.Load(child, entry, site, nullptr)) return false;
        if (!list.Element_Add(&entry)) Fail(site);
        return true;
    });
}

}  // namespace

CSerialize_VoltageRatio::CSerialize_VoltageRatio() = default;
CSerialize_VoltageRatio::CSerialize_VoltageRatio(const CSerialize_VoltageRatio& other) = default;
CSerialize_VoltageRatio& CSerialize_VoltageRatio::operator=(const CSerialize_VoltageRatio& other) = default;
CSerialize_VoltageRatio::~CSerialize_VoltageRatio() = default;

std::string CSerialize_VoltageRatio::XmlFileName() {
    return "VoltageRatio.xml";
}

bool CSerialize_VoltageRatio::AllowAbsentFile() {
    return true;
}

bool CSerialize_VoltageRatio::Read_SubNode(xml::Node* node) {
    if (xml::Name(node) != kVoltageRatioArray.name) return true;
    return ReadRatios(node, m_VoltageRatioList, QV_HERE);
}

bool CSerialize_VoltageRatio::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return kVoltageRatioArray.Write(doc, root, m_VoltageRatioList);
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
