/*
 * Keeps the list of colour groups, loads and stores it as XML, and finds groups by key or index.
 * The list level is handled here, while each group reads and writes its own content through its
 * Deserialize and Serialize. A new reading replaces the list. Lookups by key return pointers into
 * it, so they hold only until the list is next changed.
 */
#include "quorvel/layout/serialize_colorgroupinfo.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

constexpr const char* kColorGroupInfoArray = "ColorGroupInfo_Array";

/// Appends a group for each SubItem. A group that cannot be read is left out and ends the reading, with "failure" in
/// the name of `site`; those before it stay.
bool ReadGroups(xml::Node* node, std::vector<CColorGroupInfo>& groups, const Site& site) {
    for (xml::Node* child : xml::Elements(node)) {
        // Elements with another name are passed over without a log entry and do not end the
        // reading.
        if (xml::Name(child) != "SubItem") continue;
        CColorGroupInfo group;
        if (!group.Deserialize(child)) return Fail(site);
        groups.push_back(std::move(group));
    }
    return true;
}

/// A group that cannot be written ends the writing, with "failure" in the name of `site`.
bool WriteGroups(xml::Document& doc, xml::Node* parent, const std::vector<CColorGroupInfo>& groups, const Site& site) {
    // The array element is added before the loop, so an empty list still leaves an empty array in
    // the document.
    xml::Node* element = xml::AddElement(doc, parent, kColorGroupInfoArray);
    for (const CColorGroupInfo& group : groups) {
        if (!group.Serialize(doc, element)) return Fail(site);
    }
    return true;
}

}  // namespace

CSerialize_ColorGroupInfo::CSerialize_ColorGroupInfo() = default;
CSerialize_ColorGroupInfo::CSerialize_ColorGroupInfo(const CSerialize_ColorGroupInfo& other) = default;
CSerialize_ColorGroupInfo& CSerialize_ColorGroupInfo::operator=(const CSerialize_ColorGroupInfo& other) = default;
CSerialize_ColorGroupInfo::~CSerialize_ColorGroupInfo() = default;

std::string CSerialize_ColorGroupInfo::XmlFileName() {
    return "ColorGroupInfo.xml";
}

bool CSerialize_ColorGroupInfo::Read_SubNode(xml::Node* node) {
    // Taken once and handed to the helper, so that both report a failure under this method's name.
    const Site site = QV_HERE;
    if (xml::Name(node) != kColorGroupInfoArray) return xml::Skip(node, xml::Unknown::NodeName, site);
    // Done only after the node name has matched; an unknown node is skipped and leaves the held
    // groups in place.
    Release_ColorGroupList_Content();
    return ReadGroups(node, m_ColorGroupList, site) || Fail(site);
}

bool CSerialize_ColorGroupInfo::Write_SubNode(xml::Document& doc, xml::Node* root) {
    const Site site = QV_HERE;
    return WriteGroups(doc, root, m_ColorGroupList, site) || Fail(site);
}

bool CSerialize_ColorGroupInfo::Release_ColorGroupList_Content() {
    m_ColorGroupList.clear();
    return true;
}

int CSerialize_ColorGroupInfo::Count_Get() {
    return CountOf(m_ColorGroupList);
}

std::string CSerialize_ColorGroupInfo::Key_Get(int index) {
    // A negative index turns into a huge unsigned one in the cast, so at() throws
    // std::out_of_range for it just as for an index past the end.
    return m_ColorGroupList.at(static_cast<std::size_t>(index)).Key_Get();
}

bool CSerialize_ColorGroupInfo::IsContainBy(int index, const std::string& text) {
    // Checks the index before the unchecked [] below and throws the same type that at() uses in
    // Key_Get.
    if (!HasIndex(m_ColorGroupList, index)) throw std::out_of_range("colour group index");
    return m_ColorGroupList[static_cast<std::size_t>(index)].IsContainBy(text);
}

// A missing key is logged and gives null, which callers must test for.
const CColorGroupInfo* CSerialize_ColorGroupInfo::ColorGroupInfo_By_Key(const std::string& key) {
    const CColorGroupInfo* group = FindBy(m_ColorGroupList, &CColorGroupInfo::m_Key, key);
    if (group == nullptr) QV_ERROR("None color group key = ", key);
    return group;
}

std::string CSerialize_ColorGroupInfo::ColorGroupInfo_ColorInfoString_By_Key(const std::string& key) {
    if (const CColorGroupInfo* group = ColorGroupInfo_By_Key(key)) return group->ColorInfoString_Get();
    // This entry comes on top of the one that ColorGroupInfo_By_Key has already logged for the
    // same key.
    QV_ERROR("key = ", key);
    return {};
}

// Searches directly instead of calling ColorGroupInfo_By_Key, so asking about an absent key logs
// no error.
bool CSerialize_ColorGroupInfo::ColorGroupExist(const std::string& key) {
    return FindBy(m_ColorGroupList, &CColorGroupInfo::m_Key, key) != nullptr;
}

// Stops at the first group that fails, and the file is stored only after all groups have passed.
// An empty list passes and is stored too.
bool CSerialize_ColorGroupInfo::ColorConsistency() {
    for (CColorGroupInfo& group : m_ColorGroupList) {
        if (!group.ColorConsistency()) return QV_FAILURE();
    }
    return QV_CHECK(Serialize());
}
