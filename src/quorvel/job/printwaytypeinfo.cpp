#include <algorithm>
#include <memory>

#include "brenniccommon/bnhelper.h"
#include "quorvel/job/printwayinfo.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

constexpr std::string_view kElement = "PrintWayTypeInfo";
constexpr std::string_view kItemArray = "PrintWayItemInfo_Array";
constexpr std::string_view kItem = "PrintWayItemInfo";

}  // namespace

CPrintWayTypeInfo::CPrintWayTypeInfo() = default;
CPrintWayTypeInfo& CPrintWayTypeInfo::operator=(const CPrintWayTypeInfo& other) = default;

CPrintWayTypeInfo::~CPrintWayTypeInfo() {
    Release_PrintWayItemInfoList();
}

std::string CPrintWayTypeInfo::ColorInfoString_Get() {
    return m_ColorInfoString;
}

const std::vector<CPrintWayItemInfo*>& CPrintWayTypeInfo::PrintWayItemInfoList_Get() const {
    return m_PrintWayItemInfoList.Items();
}

CPrintWayItemInfo& CPrintWayTypeInfo::PrintWayItemInfo_Get(std::string key) {
    for (CPrintWayItemInfo* item : m_PrintWayItemInfoList.Items()) {
        if (item->Key_Get() == key) return *item;
    }
    QV_ERROR("printWayKey = ", key);
    throw 0;
}

bool CPrintWayTypeInfo::IsMatch(const std::vector<EColorCode>& colors) {
    const std::vector<EColorCode>& own = ColorInfoList_Get();
    return colors.size() == own.size() && std::all_of(own.begin(), own.end(), [&](EColorCode color) {
               return std::find(colors.begin(), colors.end(), color) != colors.end();
           });
}

bool CPrintWayTypeInfo::IsMatch(const SBufferData<EColorCode>& colors) {
    const int count = colors.buffer == nullptr ? 0 : std::max(colors.count, 0);
    return IsMatch(std::vector<EColorCode>(colors.buffer, colors.buffer + count));
}

bool CPrintWayTypeInfo::ColorInfoString_2_ColorInfoList(std::vector<EColorCode>& colors) {
    return QV_CHECK(CBNHelper::ColorModeString_2_ColorCodeList(m_ColorInfoString, colors));
}

const std::vector<EColorCode>& CPrintWayTypeInfo::ColorInfoList_Get() {
    if (!m_ColorInfoList) {
        m_ColorInfoList.emplace();
        if (!ColorInfoString_2_ColorInfoList(*m_ColorInfoList)) QV_FAILURE();
    }
    return *m_ColorInfoList;
}

std::string CPrintWayTypeInfo::SeparatorString() {
    return "@#$%";
}

bool CPrintWayTypeInfo::Serialize(xml::Document& doc, xml::Node* parent) const {
    xml::Node* element = xml::AddElement(doc, parent, kElement);
    xml::AddAttribute(doc, element, "ColorInfoString", m_ColorInfoString);
    return Write_PrintWayItemInfo_Array(doc, element);
}

bool CPrintWayTypeInfo::Write_PrintWayItemInfo_Array(xml::Document& doc, xml::Node* parent) const {
    xml::Node* array = xml::AddElement(doc, parent, kItemArray);
    for (const CPrintWayItemInfo* item : m_PrintWayItemInfoList.Items()) item->Serialize(doc, array);
    return true;
}

bool CPrintWayTypeInfo::Deserialize(xml::Node* node) {
    for (auto* attribute = node->first_attribute(); attribute; attribute = attribute->next_attribute()) {
        if (xml::Name(attribute) == "ColorInfoString") {
            m_ColorInfoString = StringUtils::Trim(xml::Text(attribute));
        } else {
            xml::Skip(attribute, xml::Unknown::AttrNameCamel, QV_HERE);
        }
    }
    // A text among the children is reported too, under its empty name.
    for (xml::Node* child = node->first_node(); child != nullptr; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element && xml::Name(child) == kItemArray) {
            Read_PrintWayItemInfo_Array(child);
        } else {
            xml::Skip(child, xml::Unknown::NodeName, QV_HERE);
        }
    }
    return true;
}

bool CPrintWayTypeInfo::Read_PrintWayItemInfo_Array(xml::Node* node) {
    Clear_PrintWayItemInfoList();
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == kItem) {
            auto item = std::make_unique<CPrintWayItemInfo>();
            item->Deserialize(child);
            m_PrintWayItemInfoList.Add(std::move(item));
        } else {
            xml::Skip(child, xml::Unknown::NodeName, QV_HERE);
        }
    }
    return true;
}

bool CPrintWayTypeInfo::Release_PrintWayItemInfoList() {
    m_PrintWayItemInfoList.Clear();
    return true;
}

bool CPrintWayTypeInfo::Clear_PrintWayItemInfoList() {
    m_PrintWayItemInfoList.Clear();
    return true;
}
