#include "quorvel/maintenance/serialize_pwcautoclean.h"

#include "quorvel/maintenance/spitparam.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

using maintenance::kPWCSpitParam;

// Each setting starts from zero whenever it is read.
// clang-format off
constexpr auto kBeforePrint = xml::Fresh(xml::Children("AutoCleanParam_BeforePrint", xml::Unknown::NodeName,
    xml::Field("Enable", &SAutoCleanParam_BeforePrint::Enable),
    xml::Field("AutoCleanType", &SAutoCleanParam_BeforePrint::AutoCleanType),
    xml::Field("Clean_SubItemIndex", &SAutoCleanParam_BeforePrint::Clean_SubItemIndex),
    xml::Nested(kPWCSpitParam, &SAutoCleanParam_BeforePrint::PWCSpitParam)),
    SAutoCleanParam_BeforePrint{});

constexpr auto kWhenPrint = xml::Fresh(xml::Children("AutoCleanParam_WhenPrint", xml::Unknown::NodeName,
    xml::Field("Enable", &SAutoCleanParam_WhenPrint::Enable),
    xml::Field("AutoCleanType", &SAutoCleanParam_WhenPrint::AutoCleanType),
    xml::Field("Clean_SubItemIndex", &SAutoCleanParam_WhenPrint::Clean_SubItemIndex),
    xml::Nested(kPWCSpitParam, &SAutoCleanParam_WhenPrint::PWCSpitParam),
    xml::Field("PassInterval", &SAutoCleanParam_WhenPrint::PassInterval)),
    SAutoCleanParam_WhenPrint{});
// clang-format on

}  // namespace

struct CSerialize_PWCAutoClean::Format {
    using Self = CSerialize_PWCAutoClean;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kBeforePrint, &Self::Read_AutoCleanParam_BeforePrint, &Self::Write_AutoCleanParam_BeforePrint),
        xml::Section(kWhenPrint, &Self::Read_AutoCleanParam_WhenPrint, &Self::Write_AutoCleanParam_WhenPrint));
    // clang-format on
};

CSerialize_PWCAutoClean::CSerialize_PWCAutoClean() = default;

std::string CSerialize_PWCAutoClean::XmlFileName() {
    return "PWCAutoClean.xml";
}

bool CSerialize_PWCAutoClean::AllowAbsentFile() {
    return true;
}

bool CSerialize_PWCAutoClean::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_PWCAutoClean::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_PWCAutoClean::Read_AutoCleanParam_BeforePrint(xml::Node* node) {
    return kBeforePrint.Read(node, m_AutoCleanParam_BeforePrint, QV_HERE);
}

bool CSerialize_PWCAutoClean::Write_AutoCleanParam_BeforePrint(xml::Document& doc, xml::Node* parent) const {
    return kBeforePrint.Write(doc, parent, m_AutoCleanParam_BeforePrint);
}

bool CSerialize_PWCAutoClean::Read_AutoCleanParam_WhenPrint(xml::Node* node) {
    return kWhenPrint.Read(node, m_AutoCleanParam_WhenPrint, QV_HERE);
}

bool CSerialize_PWCAutoClean::Write_AutoCleanParam_WhenPrint(xml::Document& doc, xml::Node* parent) const {
    return kWhenPrint.Write(doc, parent, m_AutoCleanParam_WhenPrint);
}

const SAutoCleanParam_BeforePrint& CSerialize_PWCAutoClean::AutoCleanParam_BeforePrint_Get() const {
    return m_AutoCleanParam_BeforePrint;
}

bool CSerialize_PWCAutoClean::AutoCleanParam_BeforePrint_Set(const SAutoCleanParam_BeforePrint& param) {
    m_AutoCleanParam_BeforePrint = param;
    return QV_CHECK(Serialize());
}

const SAutoCleanParam_WhenPrint& CSerialize_PWCAutoClean::AutoCleanParam_WhenPrint_Get() const {
    return m_AutoCleanParam_WhenPrint;
}

bool CSerialize_PWCAutoClean::AutoCleanParam_WhenPrint_Set(const SAutoCleanParam_WhenPrint& param) {
    m_AutoCleanParam_WhenPrint = param;
    return QV_CHECK(Serialize());
}
