/*
 * Loads, saves and searches a flat list of records that tie a group, head and unit index to a unit
 * id. Constant tables describe the XML attributes and nodes; the root table hands the array node
 * to the read and write handlers, which pass each record through the same attribute table. The
 * queries scan the list in file order and keep no index, so their answers follow the list as it
 * stands.
 */
#include "quorvel/layout/serialize_actualheadlayoutinfo.h"

#include "quorvel/layout/counts.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kLayoutInfo_Unit = xml::Attributes("SubItem", xml::Unknown::AttributeName,
    xml::Field("GroupIndex", &SActualHeadLayoutInfo_Unit::GroupIndex),
    xml::Field("HeadIndex", &SActualHeadLayoutInfo_Unit::HeadIndex),
    xml::Field("UnitIndex", &SActualHeadLayoutInfo_Unit::UnitIndex),
    xml::Field("UnitId", &SActualHeadLayoutInfo_Unit::UnitId));

// With Append, a reading adds to the records already in m_LayoutInfo; the handlers below do not
// clear the list.
constexpr auto kLayout_Pattern_Array = xml::List("Layout_Pattern_Array", xml::Unknown::NodeNameColon, kLayoutInfo_Unit,
                                                 xml::OnRead::Append);
// clang-format on

}  // namespace

// Nested in the class so that the table may name its member functions whatever their access. One
// table drives both directions, which keeps the node names for reading and writing the same.
struct CSerialize_ActualHeadLayoutInfo::Format {
    using Self = CSerialize_ActualHeadLayoutInfo;
    static constexpr auto kRoot = xml::Root(
        xml::Unknown::NodeNameColon,
        xml::Section(kLayout_Pattern_Array, &Self::Read_Layout_Pattern_Array, &Self::Write_Layout_Pattern_Array));
};

CSerialize_ActualHeadLayoutInfo::CSerialize_ActualHeadLayoutInfo() = default;
CSerialize_ActualHeadLayoutInfo::CSerialize_ActualHeadLayoutInfo(const CSerialize_ActualHeadLayoutInfo& other) =
    default;
CSerialize_ActualHeadLayoutInfo& CSerialize_ActualHeadLayoutInfo::operator=(
    const CSerialize_ActualHeadLayoutInfo& other) = default;
CSerialize_ActualHeadLayoutInfo::~CSerialize_ActualHeadLayoutInfo() = default;

std::string CSerialize_ActualHeadLayoutInfo::XmlFileName() {
    return "ActualHeadLayoutInfo.xml";
}

bool CSerialize_ActualHeadLayoutInfo::AllowAbsentFile() {
    return true;
}

bool CSerialize_ActualHeadLayoutInfo::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_ActualHeadLayoutInfo::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_ActualHeadLayoutInfo::Read_Layout_Pattern_Array(xml::Node* node) {
    return kLayout_Pattern_Array.ReadEach(node, QV_HERE,
                                          [this](xml::Node* item) { return Read_LayoutInfo_Unit(item); });
}

bool CSerialize_ActualHeadLayoutInfo::Write_Layout_Pattern_Array(xml::Document& doc, xml::Node* parent) {
    // Records are written in list order, so the first-match lookups give the same answers after a
    // save and reload into an empty list.
    return kLayout_Pattern_Array.WriteEach(doc, parent, m_LayoutInfo,
                                           [&](xml::Node* element, const SActualHeadLayoutInfo_Unit& info) {
                                               return Write_LayoutInfo_Unit(doc, element, info);
                                           });
}

bool CSerialize_ActualHeadLayoutInfo::Read_LayoutInfo_Unit(xml::Node* node) {
    SActualHeadLayoutInfo_Unit info{};
    // The record joins the list only after its attributes were read, so a failed item leaves the
    // list as it was.
    if (!kLayoutInfo_Unit.Read(node, info, QV_HERE)) return false;
    m_LayoutInfo.push_back(info);
    return true;
}

bool CSerialize_ActualHeadLayoutInfo::Write_LayoutInfo_Unit(xml::Document& doc, xml::Node* parent,
                                                            const SActualHeadLayoutInfo_Unit& info) {
    return kLayoutInfo_Unit.Write(doc, parent, info);
}

// The count is taken from the largest GroupIndex, not from the number of records, as one group
// usually spans several of them. The filter accepts every record.
int CSerialize_ActualHeadLayoutInfo::GroupCount_Get() {
    return CountByLargest(
        m_LayoutInfo, &SActualHeadLayoutInfo_Unit::GroupIndex, [](auto&) { return true; }, QV_HERE);
}

int CSerialize_ActualHeadLayoutInfo::HeadCount_Get(int groupIndex) {
    return CountByLargest(
        m_LayoutInfo, &SActualHeadLayoutInfo_Unit::HeadIndex,
        [&](const SActualHeadLayoutInfo_Unit& info) { return info.GroupIndex == groupIndex; }, QV_HERE);
}

// UnitIndex starts afresh in each head, so both the group and the head must match before a record
// counts.
int CSerialize_ActualHeadLayoutInfo::UnitCount_Get(int groupIndex, int headIndex) {
    return CountByLargest(
        m_LayoutInfo, &SActualHeadLayoutInfo_Unit::UnitIndex,
        [&](const SActualHeadLayoutInfo_Unit& info) {
            return info.GroupIndex == groupIndex && info.HeadIndex == headIndex;
        },
        QV_HERE);
}

// The first record with all three indexes wins. A missing one is logged with the indexes asked for
// and then thrown as the int 0, which a handler for std::exception does not catch.
int CSerialize_ActualHeadLayoutInfo::UnitId_Get(int groupIndex, int headIndex, int unitIndex) {
    const SActualHeadLayoutInfo_Unit* info = FindIf(m_LayoutInfo, [&](const SActualHeadLayoutInfo_Unit& record) {
        return record.GroupIndex == groupIndex && record.HeadIndex == headIndex && record.UnitIndex == unitIndex;
    });
    if (info != nullptr) return info->UnitId;
    QV_ERROR("groupIndex = ", groupIndex, " headIndex = ", headIndex, " unitIndex = ", unitIndex);
    throw 0;
}

// The reference points into m_LayoutInfo, so it must not be kept across a reading, which can move
// the records. An unknown id throws the int 0.
const SActualHeadLayoutInfo_Unit& CSerialize_ActualHeadLayoutInfo::UnitInfo_Get(int unitId) {
    if (const auto* info = FindBy(m_LayoutInfo, &SActualHeadLayoutInfo_Unit::UnitId, unitId)) return *info;
    QV_ERROR("unitId = ", unitId);
    throw 0;
}

// Earlier contents of unitIds are dropped. A group without records is no failure: it gives an
// empty list and true.
bool CSerialize_ActualHeadLayoutInfo::GroupIndex_2_UnitIdList(int groupIndex, std::vector<int>& unitIds) {
    unitIds.clear();
    for (const SActualHeadLayoutInfo_Unit& info : m_LayoutInfo) {
        if (info.GroupIndex == groupIndex) unitIds.push_back(info.UnitId);
    }
    return true;
}
