#include <algorithm>
#include <utility>

#include "quorvel/job/printwayinfo.h"
#include "quorvel/layout/serialize_colorgroupinfo.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

constexpr std::string_view kElement = "PrintWayItemInfo";
constexpr std::string_view kKeyArray = "ColorGroupKey_Array";
constexpr std::string_view kKey = "ColorGroupKey";

std::string Trimmed(std::string_view text) {
    return std::string(StringUtils::Trim(text));
}

}  // namespace

CPrintWayItemInfo::CPrintWayItemInfo() = default;
CPrintWayItemInfo& CPrintWayItemInfo::operator=(const CPrintWayItemInfo& other) = default;
CPrintWayItemInfo::~CPrintWayItemInfo() = default;

std::string CPrintWayItemInfo::Key_Get() {
    return m_Key;
}

bool CPrintWayItemInfo::Key_Set(std::string key) {
    m_Key = std::move(key);
    return true;
}

std::string CPrintWayItemInfo::DisplayName_Get() {
    return m_DisplayName;
}

bool CPrintWayItemInfo::DisplayName_Set(std::string name) {
    m_DisplayName = std::move(name);
    return true;
}

bool CPrintWayItemInfo::Enable_Get() {
    return m_Enable;
}

void CPrintWayItemInfo::Enable_Set(bool enable) {
    m_Enable = enable;
}

const std::vector<std::string>& CPrintWayItemInfo::ColorGroupKeyList_Get() const {
    return m_ColorGroupKeyList;
}

bool CPrintWayItemInfo::ColorGroupKeyList_Set(const std::vector<std::string>& keys) {
    m_ColorGroupKeyList = keys;
    return true;
}

std::string CPrintWayItemInfo::ColorGroupKey_Get(int index) const {
    if (HasIndex(m_ColorGroupKeyList, index)) return m_ColorGroupKeyList[index];
    QV_FAILURE();
    return {};
}

bool CPrintWayItemInfo::ColorGroupKey_Add(std::string key) {
    m_ColorGroupKeyList.push_back(std::move(key));
    return true;
}

bool CPrintWayItemInfo::ColorGroupKey_Remove(int index) {
    if (CountOf(m_ColorGroupKeyList) < 2 || !HasIndex(m_ColorGroupKeyList, index)) return QV_FAILURE();
    m_ColorGroupKeyList.erase(m_ColorGroupKeyList.begin() + index);
    return true;
}

bool CPrintWayItemInfo::ColorGroupKey_MoveUp(int index) {
    if (CountOf(m_ColorGroupKeyList) < 2 || index < 1 || !HasIndex(m_ColorGroupKeyList, index)) return QV_FAILURE();
    std::swap(m_ColorGroupKeyList[index - 1], m_ColorGroupKeyList[index]);
    return true;
}

bool CPrintWayItemInfo::ColorGroupKey_MoveDown(int index) {
    // index + 1 would overflow for the largest int.
    if (CountOf(m_ColorGroupKeyList) < 2 || !HasIndex(m_ColorGroupKeyList, index) ||
        index == CountOf(m_ColorGroupKeyList) - 1)
        return QV_FAILURE();
    std::swap(m_ColorGroupKeyList[index], m_ColorGroupKeyList[index + 1]);
    return true;
}

bool CPrintWayItemInfo::IsMatch_Job_2_MiddleFeatherStyle(int xRes, int yRes) {
    for (const std::string& key : m_ColorGroupKeyList) {
        const CColorGroupInfo* group = QV_ColorGroup()->ColorGroupInfo_By_Key(key);
        if (group == nullptr) return QV_FAILURE();
        if (!group->IsMatch_MiddleFeatherStyle(xRes, yRes)) return false;
    }
    return true;
}

bool CPrintWayItemInfo::Serialize(xml::Document& doc, xml::Node* parent) const {
    xml::Node* element = xml::AddElement(doc, parent, kElement);
    Serialize_Attribute(doc, element);
    return Write_ColorGroupKeyList(doc, element);
}

bool CPrintWayItemInfo::Serialize_Attribute(xml::Document& doc, xml::Node* element) const {
    xml::AddAttribute(doc, element, "Key", m_Key);
    xml::AddAttribute(doc, element, "DisplayName", m_DisplayName);
    xml::AddAttribute(doc, element, "Enable", xml::Plain::Print(m_Enable));
    return true;
}

bool CPrintWayItemInfo::Write_ColorGroupKeyList(xml::Document& doc, xml::Node* parent) const {
    xml::Node* array = xml::AddElement(doc, parent, kKeyArray);
    for (const std::string& key : m_ColorGroupKeyList) xml::AddElement(doc, array, kKey, key);
    return true;
}

bool CPrintWayItemInfo::Deserialize(xml::Node* node) {
    Deserialize_Attribute(node);
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == kKeyArray) {
            Read_ColorGroupKeyList(child);
        } else {
            xml::Skip(child, xml::Unknown::NodeName, QV_HERE);
        }
    }
    return true;
}

bool CPrintWayItemInfo::Deserialize_Attribute(xml::Node* node) {
    for (auto* attribute = node->first_attribute(); attribute; attribute = attribute->next_attribute()) {
        const std::string_view name = xml::Name(attribute);
        if (name == "Key") {
            m_Key = Trimmed(xml::Text(attribute));
        } else if (name == "DisplayName") {
            m_DisplayName = Trimmed(xml::Text(attribute));
        } else if (name == "Enable") {
            xml::Parse(xml::Text(attribute), m_Enable);
        } else {
            xml::Skip(attribute, xml::Unknown::AttrNameCamel, QV_HERE);
        }
    }
    return true;
}

bool CPrintWayItemInfo::Read_ColorGroupKeyList(xml::Node* node) {
    m_ColorGroupKeyList.clear();
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == kKey) {
            m_ColorGroupKeyList.push_back(Trimmed(xml::Text(child)));
        } else {
            xml::Skip(child, xml::Unknown::NodeName, QV_HERE);
        }
    }
    return true;
}
