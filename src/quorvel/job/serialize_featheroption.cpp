#include "quorvel/job/serialize_featheroption.h"

#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

/// The values that may be offered for a setting.
constexpr auto kSupportList = xml::List("SupportList", xml::Unknown::NodeNameColon, xml::kSubItem);

/// The form of each of the three settings: <Current>, then <SupportList> through the serializer's own functions.
template <class T, class Reader, class Writer>
constexpr auto Info(std::string_view name, Reader read, Writer write) {
    using Setting = CCurrentValueAndCollection<T>;
    return xml::Children(name, xml::Unknown::NodeNameColon, xml::Field("Current", &Setting::m_Current),
                         xml::Section("SupportList", read, write));
}

}  // namespace

struct CSerialize_FeatherOption::Format {
    using Self = CSerialize_FeatherOption;

    // clang-format off
    static constexpr auto kFeatherModeInfo = Info<EFeatherMode>("FeatherModeInfo",
        &Self::Read_FeatherModeSupportList, &Self::Write_FeatherModeSupportList);
    static constexpr auto kFeatherNozzleTypeInfo = Info<EFeatherNozzleType>("FeatherNozzleTypeInfo",
        &Self::Read_FeatherNozzleTypeSupportList, &Self::Write_FeatherNozzleTypeSupportList);
    static constexpr auto kFeatherNozzlePercentInfo = Info<int>("FeatherNozzlePercentInfo",
        &Self::Read_FeatherNozzlePercent_SupportList, &Self::Write_FeatherNozzlePercent_SupportList);

    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kFeatherModeInfo, &Self::Read_FeatherModeInfo, &Self::Write_FeatherModeInfo),
        xml::Section(kFeatherNozzleTypeInfo, &Self::Read_FeatherNozzleTypeInfo, &Self::Write_FeatherNozzleTypeInfo),
        xml::Section(kFeatherNozzlePercentInfo, &Self::Read_FeatherNozzlePercentInfo,
                     &Self::Write_FeatherNozzlePercentInfo));
    // clang-format on
};

CSerialize_FeatherOption::CSerialize_FeatherOption()
    : m_FeatherMode{EFeatherMode::Nozzle, {EFeatherMode::None, EFeatherMode::Nozzle}},
      m_FeatherNozzleType{EFeatherNozzleType::Smooth_3, {EFeatherNozzleType::Smooth_3}},
      m_FeatherNozzlePercent{30, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}} {}

CSerialize_FeatherOption::CSerialize_FeatherOption(const CSerialize_FeatherOption& other) = default;
CSerialize_FeatherOption& CSerialize_FeatherOption::operator=(const CSerialize_FeatherOption& other) = default;
CSerialize_FeatherOption::~CSerialize_FeatherOption() = default;

std::string CSerialize_FeatherOption::XmlFileName() {
    return "FeatherOption.xml";
}

bool CSerialize_FeatherOption::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_FeatherOption::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_FeatherOption::Read_FeatherModeInfo(xml::Node* node) {
    return Format::kFeatherModeInfo.Read(node, m_FeatherMode, QV_HERE, this);
}

bool CSerialize_FeatherOption::Write_FeatherModeInfo(xml::Document& doc, xml::Node* parent) {
    return Format::kFeatherModeInfo.Write(doc, parent, m_FeatherMode, this);
}

bool CSerialize_FeatherOption::Read_FeatherModeSupportList(xml::Node* node) {
    return kSupportList.Read(node, m_FeatherMode.m_Support, QV_HERE);
}

bool CSerialize_FeatherOption::Write_FeatherModeSupportList(xml::Document& doc, xml::Node* parent) {
    return kSupportList.Write(doc, parent, m_FeatherMode.m_Support);
}

bool CSerialize_FeatherOption::Read_FeatherNozzleTypeInfo(xml::Node* node) {
    return Format::kFeatherNozzleTypeInfo.Read(node, m_FeatherNozzleType, QV_HERE, this);
}

bool CSerialize_FeatherOption::Write_FeatherNozzleTypeInfo(xml::Document& doc, xml::Node* parent) {
    return Format::kFeatherNozzleTypeInfo.Write(doc, parent, m_FeatherNozzleType, this);
}

bool CSerialize_FeatherOption::Read_FeatherNozzleTypeSupportList(xml::Node* node) {
    return kSupportList.Read(node, m_FeatherNozzleType.m_Support, QV_HERE);
}

bool CSerialize_FeatherOption::Write_FeatherNozzleTypeSupportList(xml::Document& doc, xml::Node* parent) {
    return kSupportList.Write(doc, parent, m_FeatherNozzleType.m_Support);
}

bool CSerialize_FeatherOption::Read_FeatherNozzlePercentInfo(xml::Node* node) {
    return Format::kFeatherNozzlePercentInfo.Read(node, m_FeatherNozzlePercent, QV_HERE, this);
}

bool CSerialize_FeatherOption::Write_FeatherNozzlePercentInfo(xml::Document& doc, xml::Node* parent) {
    return Format::kFeatherNozzlePercentInfo.Write(doc, parent, m_FeatherNozzlePercent, this);
}

bool CSerialize_FeatherOption::Read_FeatherNozzlePercent_SupportList(xml::Node* node) {
    return kSupportList.Read(node, m_FeatherNozzlePercent.m_Support, QV_HERE);
}

bool CSerialize_FeatherOption::Write_FeatherNozzlePercent_SupportList(xml::Document& doc, xml::Node* parent) {
    return kSupportList.Write(doc, parent, m_FeatherNozzlePercent.m_Support);
}

EFeatherMode CSerialize_FeatherOption::FeatherMode_Get() {
    return m_FeatherMode.m_Current;
}

bool CSerialize_FeatherOption::FeatherMode_Set(EFeatherMode mode) {
    m_FeatherMode.m_Current = mode;
    return Serialize();
}

bool CSerialize_FeatherOption::FeatherMode_SupportList_Get(EFeatherMode* buffer, int& count) {
    return CopyOut(m_FeatherMode.m_Support, buffer, count);
}

EFeatherNozzleType CSerialize_FeatherOption::FeatherNozzleType_Get() {
    return m_FeatherNozzleType.m_Current;
}

bool CSerialize_FeatherOption::FeatherNozzleType_Set(EFeatherNozzleType type) {
    m_FeatherNozzleType.m_Current = type;
    return Serialize();
}

bool CSerialize_FeatherOption::FeatherNozzleType_SupportList_Get(EFeatherNozzleType* buffer, int& count) {
    return CopyOut(m_FeatherNozzleType.m_Support, buffer, count);
}

int CSerialize_FeatherOption::FeatherNozzlePercent_Get() {
    return m_FeatherNozzlePercent.m_Current;
}

bool CSerialize_FeatherOption::FeatherNozzlePercent_Set(int percent) {
    m_FeatherNozzlePercent.m_Current = percent;
    return Serialize();
}

bool CSerialize_FeatherOption::FeatherNozzlePercent_SupportList_Get(int* buffer, int& count) {
    return CopyOut(m_FeatherNozzlePercent.m_Support, buffer, count);
}
