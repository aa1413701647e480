#include "quorvel/maintenance/serialize_pwccontrollerparam.h"

#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kHeadProtectParam = xml::Children("HeadProtectParam", xml::Unknown::NodeNameColon,
    xml::Field("XPrecision_Pixel", &SHeadProtectParam::XPrecision_Pixel),
    xml::Field("ExistHeadMoisturizingDevice", &SHeadProtectParam::ExistHeadMoisturizingDevice),
    xml::Field("HeadMoisturizingWhenIdle", &SHeadProtectParam::HeadMoisturizingWhenIdle));
// clang-format on

}  // namespace

struct CSerialize_PWCControllerParam::Format {
    using Self = CSerialize_PWCControllerParam;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kHeadProtectParam, &Self::Read_HeadProtectParam, &Self::Write_HeadProtectParam),
        xml::Field("ShowUI_HeadProtect", &Self::m_ShowUI_HeadProtect),
        xml::Field("RunAutoHeadProtectProcessor", &Self::m_RunAutoHeadProtectProcessor));
    // clang-format on
};

CSerialize_PWCControllerParam::CSerialize_PWCControllerParam() = default;

CSerialize_PWCControllerParam::CSerialize_PWCControllerParam(const CSerialize_PWCControllerParam& other) = default;

CSerialize_PWCControllerParam& CSerialize_PWCControllerParam::operator=(const CSerialize_PWCControllerParam& other) =
    default;

CSerialize_PWCControllerParam::~CSerialize_PWCControllerParam() = default;

std::string CSerialize_PWCControllerParam::XmlFileName() {
    return "PWCControllerParam.xml";
}

bool CSerialize_PWCControllerParam::Read_SubNode(xml::Node* node) {
    // The reading of the parameters is this call's result, which has logged what failed.
    if (xml::Name(node) == kHeadProtectParam.name) return Read_HeadProtectParam(node);
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_PWCControllerParam::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_PWCControllerParam::Read_HeadProtectParam(xml::Node* node) {
    return kHeadProtectParam.Read(node, m_HeadProtectParam, QV_HERE);
}

bool CSerialize_PWCControllerParam::Write_HeadProtectParam(xml::Document& doc, xml::Node* parent) {
    return kHeadProtectParam.Write(doc, parent, m_HeadProtectParam);
}

const SHeadProtectParam& CSerialize_PWCControllerParam::HeadProtectParam_Get() {
    return m_HeadProtectParam;
}

bool CSerialize_PWCControllerParam::HeadProtectParam_Set(const SHeadProtectParam& param, bool save) {
    m_HeadProtectParam = param;
    return !save || QV_CHECK(Serialize());
}

bool CSerialize_PWCControllerParam::ShowUI_HeadProtect_Get() {
    return m_ShowUI_HeadProtect;
}

bool CSerialize_PWCControllerParam::ShowUI_HeadProtect_Set(bool show) {
    m_ShowUI_HeadProtect = show;
    return QV_CHECK(Serialize());
}

bool CSerialize_PWCControllerParam::RunAutoHeadProtectProcessor_Get() {
    return m_RunAutoHeadProtectProcessor;
}

bool CSerialize_PWCControllerParam::RunAutoHeadProtectProcessor_Set(bool run) {
    m_RunAutoHeadProtectProcessor = run;
    return QV_CHECK(Serialize());
}
