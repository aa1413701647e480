#include "quorvel/layout/serialize_colorgroupinfo.h"

#include <stdexcept>

#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

constexpr auto kColorGroupInfoArray = xml::Value("ColorGroupInfo_Array");

}  // namespace

struct CSerialize_ColorGroupInfo::Format {
    using Self = CSerialize_ColorGroupInfo;
    static constexpr auto kRoot = xml::Root(
        xml::Unknown::NodeName,
        xml::Section(kColorGroupInfoArray, &Self::Read_ColorGroupInfo_Array, &Self::Write_ColorGroupInfo_Array));
};

std::string CSerialize_ColorGroupInfo::XmlFileName() {
    return "ColorGroupInfo.xml";
}

bool CSerialize_ColorGroupInfo::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_ColorGroupInfo::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_ColorGroupInfo::Release_ColorGroupList_Content() {
    m_ColorGroupList.clear();
    return true;
}

bool CSerialize_ColorGroupInfo::Read_ColorGroupInfo_Array(xml::Node* node) {
    Release_ColorGroupList_Content();
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) != "SubItem") continue;
        CColorGroupInfo group;
        if (!group.Deserialize(child)) return QV_FAILURE();
        m_ColorGroupList.push_back(std::move(group));
    }
    return true;
}

bool CSerialize_ColorGroupInfo::Write_ColorGroupInfo_Array(xml::Document& doc, xml::Node* parent) const {
    xml::Node* element = xml::AddElement(doc, parent, kColorGroupInfoArray.name);
    for (const CColorGroupInfo& group : m_ColorGroupList) {
        if (!group.Serialize(doc, element)) return QV_FAILURE();
    }
    return true;
}

int CSerialize_ColorGroupInfo::Count_Get() const {
    return CountOf(m_ColorGroupList);
}

std::string CSerialize_ColorGroupInfo::Key_Get(int index) const {
    return m_ColorGroupList.at(static_cast<std::size_t>(index)).Key_Get();
}

bool CSerialize_ColorGroupInfo::IsContainBy(int index, const std::string& text) {
    if (!HasIndex(m_ColorGroupList, index)) throw std::out_of_range("colour group index");
    return m_ColorGroupList[static_cast<std::size_t>(index)].IsContainBy(text);
}

const CColorGroupInfo* CSerialize_ColorGroupInfo::ColorGroupInfo_By_Key(const std::string& key) const {
    const CColorGroupInfo* group = FindBy(m_ColorGroupList, &CColorGroupInfo::m_Key, key);
    if (group == nullptr) QV_ERROR("None color group key = ", key);
    return group;
}

std::string CSerialize_ColorGroupInfo::ColorGroupInfo_ColorInfoString_By_Key(const std::string& key) const {
    if (const CColorGroupInfo* group = ColorGroupInfo_By_Key(key)) return group->ColorInfoString_Get();
    QV_ERROR("key = ", key);
    return {};
}

bool CSerialize_ColorGroupInfo::ColorGroupExist(const std::string& key) const {
    return FindBy(m_ColorGroupList, &CColorGroupInfo::m_Key, key) != nullptr;
}

bool CSerialize_ColorGroupInfo::ColorConsistency() {
    for (CColorGroupInfo& group : m_ColorGroupList) {
        if (!group.ColorConsistency()) return QV_FAILURE();
    }
    return QV_CHECK(Serialize());
}
