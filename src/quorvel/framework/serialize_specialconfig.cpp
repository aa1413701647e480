#include "quorvel/framework/serialize_specialconfig.h"

#include <utility>

#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

struct CSerialize_SpecialConfig::Format {
    using Self = CSerialize_SpecialConfig;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Field("Version", &Self::m_RecordVersion),
        xml::Field("UserId", &Self::m_UserId),
        xml::Field("PreviousTimeStr", &Self::m_PreviousTimeStr));
    // clang-format on
};

CSerialize_SpecialConfig::CSerialize_SpecialConfig() = default;
CSerialize_SpecialConfig::CSerialize_SpecialConfig(const CSerialize_SpecialConfig& other) = default;
CSerialize_SpecialConfig& CSerialize_SpecialConfig::operator=(const CSerialize_SpecialConfig& other) = default;
CSerialize_SpecialConfig::~CSerialize_SpecialConfig() = default;

std::string CSerialize_SpecialConfig::XmlFileName() {
    return "SpecialConfig.xml";
}

bool CSerialize_SpecialConfig::AllowAbsentFile() {
    return true;
}

bool CSerialize_SpecialConfig::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_SpecialConfig::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

int CSerialize_SpecialConfig::Version_Get() {
    return m_RecordVersion;
}

int CSerialize_SpecialConfig::Version_Fixed_Get() {
    return 10001;
}

int CSerialize_SpecialConfig::UserId_Get() {
    return m_UserId;
}

std::string CSerialize_SpecialConfig::PreviousTimeStr_Get() {
    return m_PreviousTimeStr;
}

bool CSerialize_SpecialConfig::PreviousTimeStr_Set(std::string text) {
    m_PreviousTimeStr = std::move(text);
    return QV_CHECK(Serialize());
}
