#include "quorvel/framework/serialize_printerproperty.h"

#include <string_view>
#include <utility>

#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

using SubTypes = CCurrentValueAndCollection<std::string>;

/// Whether a sub-type stays within the head-board folder, on every platform.
bool IsFolderName(std::string_view name) {
    using namespace std::string_view_literals;
    return name != "." && name != ".." && name.find_first_of("/\\:\0"sv) == std::string_view::npos;
}

constexpr auto kCurrent = xml::Value("Current");

/// Logs in the name of Read_SubNode, whose site it is given, and which logs a false.
bool Read_Current(xml::Node* node, std::string& current, const Site& site) {
    tolvane::Log(site, tolvane::Severity::Info, "PrinterType = ", xml::Text(node));
    return IsFolderName(xml::Text(node)) && kCurrent.Load(node, current, site, nullptr);
}

bool Write_Current(xml::Document& doc, xml::Node* parent, const std::string& current) {
    return kCurrent.Write(doc, parent, current);
}

// clang-format off
constexpr auto kPrinterSubType = xml::Children("PrinterSubType", xml::Unknown::NodeNameColon,
    xml::Section(kCurrent, &SubTypes::m_Current, &Read_Current, &Write_Current),
    xml::Nested(xml::List("SupportList", xml::Unknown::NodeNameColon, xml::kSubItem, xml::OnRead::Append),
                &SubTypes::m_Support));
// clang-format on

}  // namespace

struct CSerialize_PrinterProperty::Format {
    using Self = CSerialize_PrinterProperty;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Nested(kPrinterSubType, &Self::m_PrinterSubType));
    // clang-format on
};

CSerialize_PrinterProperty::CSerialize_PrinterProperty() = default;
CSerialize_PrinterProperty::CSerialize_PrinterProperty(const CSerialize_PrinterProperty& other) = default;
CSerialize_PrinterProperty& CSerialize_PrinterProperty::operator=(const CSerialize_PrinterProperty& other) = default;
CSerialize_PrinterProperty::~CSerialize_PrinterProperty() = default;

bool CSerialize_PrinterProperty::Release() {
    return true;
}

std::string CSerialize_PrinterProperty::XmlFileName() {
    return "PrinterProperty.xml";
}

bool CSerialize_PrinterProperty::IsAddPrinterSubTypeToXmlPath() {
    return false;
}

bool CSerialize_PrinterProperty::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_PrinterProperty::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

std::string CSerialize_PrinterProperty::PrinterSubType_Current_Get() const {
    return m_PrinterSubType.m_Current;
}

bool CSerialize_PrinterProperty::PrinterSubType_Current_Set(std::string subType) {
    if (!IsFolderName(subType)) return QV_FAILURE();
    m_PrinterSubType.m_Current = std::move(subType);
    return QV_CHECK(Serialize());
}

int CSerialize_PrinterProperty::PrinterSubType_SupportCount_Get() const {
    return CountOf(m_PrinterSubType.m_Support);
}

std::string CSerialize_PrinterProperty::PrinterSubType_Support_Get(int index) const {
    if (HasIndex(m_PrinterSubType.m_Support, index)) return m_PrinterSubType.m_Support[index];
    QV_ERROR("index = ", index);
    return {};
}
