#include "quorvel/job/serialize_printway.h"

#include <memory>
#include <stdexcept>

#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

constexpr std::string_view kTypeArray = "PrintWayTypeInfo_Array";
constexpr std::string_view kType = "PrintWayTypeInfo";

std::vector<EColorCode> ColorsOf(const SBufferData<EColorCode>& colors) {
    const int count = colors.buffer == nullptr ? 0 : std::max(colors.count, 0);
    return {colors.buffer, colors.buffer + count};
}

}  // namespace

CSerialize_PrintWay::CSerialize_PrintWay() = default;
CSerialize_PrintWay::CSerialize_PrintWay(const CSerialize_PrintWay& other) = default;
CSerialize_PrintWay& CSerialize_PrintWay::operator=(const CSerialize_PrintWay& other) = default;

CSerialize_PrintWay::~CSerialize_PrintWay() {
    Release();
}

std::string CSerialize_PrintWay::XmlFileName() {
    return "PrintWayInfo.xml";
}

bool CSerialize_PrintWay::Read_SubNode(xml::Node* node) {
    if (xml::Name(node) == kTypeArray) return QV_CHECK(Read_PrintWayTypeInfo_Array(node));
    return xml::Skip(node, xml::Unknown::NodeName, QV_HERE);
}

bool CSerialize_PrintWay::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return QV_CHECK(Write_PrintWayTypeInfo_Array(doc, root));
}

bool CSerialize_PrintWay::Read_PrintWayTypeInfo_Array(xml::Node* node) {
    Release_PrintWayTypeInfoList();
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == kType) Read_PrintWayTypeInfo(child);
    }
    return true;
}

bool CSerialize_PrintWay::Read_PrintWayTypeInfo(xml::Node* node) {
    auto type = std::make_unique<CPrintWayTypeInfo>();
    type->Deserialize(node);
    m_PrintWayTypeInfoList.Add(std::move(type));
    return true;
}

bool CSerialize_PrintWay::Write_PrintWayTypeInfo_Array(xml::Document& doc, xml::Node* parent) {
    xml::Node* array = xml::AddElement(doc, parent, kTypeArray);
    for (const CPrintWayTypeInfo* type : m_PrintWayTypeInfoList.Items()) Write_PrintWayTypeInfo(*type, doc, array);
    return true;
}

bool CSerialize_PrintWay::Write_PrintWayTypeInfo(const CPrintWayTypeInfo& type, xml::Document& doc, xml::Node* parent) {
    return type.Serialize(doc, parent);
}

bool CSerialize_PrintWay::Release() {
    return Release_PrintWayTypeInfoList();
}

bool CSerialize_PrintWay::Release_PrintWayTypeInfoList() {
    m_PrintWayTypeInfoList.Clear();
    return true;
}

int CSerialize_PrintWay::PrintWayTypeInfo_Count_Get() {
    return CountOf(m_PrintWayTypeInfoList.Items());
}

const CPrintWayTypeInfo& CSerialize_PrintWay::PrintWayTypeInfo_ByIndex(int index) {
    if (!HasIndex(m_PrintWayTypeInfoList.Items(), index)) throw std::out_of_range("print-way type index");
    return *m_PrintWayTypeInfoList.Items()[index];
}

CPrintWayTypeInfo& CSerialize_PrintWay::PrintWayTypeInfo_Get(const std::vector<EColorCode>& colors) {
    for (CPrintWayTypeInfo* type : m_PrintWayTypeInfoList.Items()) {
        if (type->IsMatch(colors)) return *type;
    }
    QV_FAILURE();
    throw 0;
}

CPrintWayTypeInfo& CSerialize_PrintWay::PrintWayTypeInfo_Get(const SBufferData<EColorCode>& colors) {
    for (CPrintWayTypeInfo* type : m_PrintWayTypeInfoList.Items()) {
        if (type->IsMatch(colors)) return *type;
    }
    QV_FAILURE();
    throw 0;
}

CPrintWayTypeInfo* CSerialize_PrintWay::PrintWayTypeInfo_By_ColorInfoString(std::string colorInfoString) {
    for (CPrintWayTypeInfo* type : m_PrintWayTypeInfoList.Items()) {
        if (type->ColorInfoString_Get() == colorInfoString) return type;
    }
    QV_FAILURE();
    return nullptr;
}

bool CSerialize_PrintWay::SupportPrintWayItemInfoList_Get(const std::vector<EColorCode>& colors, int xRes, int yRes,
                                                          std::vector<CPrintWayItemInfo*>& items) {
    for (CPrintWayItemInfo* item : PrintWayTypeInfo_Get(colors).PrintWayItemInfoList_Get()) {
        if (item->IsMatch_Job_2_MiddleFeatherStyle(xRes, yRes)) items.push_back(item);
    }
    return true;
}

std::string CSerialize_PrintWay::SupportPrintWayKeyList_Get(const std::vector<EColorCode>& colors, int xRes, int yRes) {
    std::vector<CPrintWayItemInfo*> items;
    SupportPrintWayItemInfoList_Get(colors, xRes, yRes, items);
    std::string keys;
    for (CPrintWayItemInfo* item : items) {
        if (!keys.empty()) keys += CPrintWayTypeInfo::SeparatorString();
        keys += item->Key_Get();
    }
    return keys;
}

std::string CSerialize_PrintWay::SupportPrintWayKeyList_Get(const SBufferData<EColorCode>& colors, int xRes, int yRes) {
    return SupportPrintWayKeyList_Get(ColorsOf(colors), xRes, yRes);
}
