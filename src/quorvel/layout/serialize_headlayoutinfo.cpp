/*
 * Keeps the list that places each unit id at a line, head and unit index, and moves it to and from
 * XML. The root table passes the array node to the handlers, which treat each record through one
 * attribute table. Everything else is a scan of that list in its stored order: counts per level,
 * lookups by place or by id, and extracts of one line. Failed single lookups throw, whereas
 * extracts report through their bool result.
 */
#include "quorvel/layout/serialize_headlayoutinfo.h"

#include "quorvel/layout/counts.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kHeadLayoutInfo = xml::Attributes("SubItem", xml::Unknown::AttributeName,
    xml::Field("LineIndex", &SHeadLayoutInfo::LineIndex),
    xml::Field("HeadIndex", &SHeadLayoutInfo::HeadIndex),
    xml::Field("UnitIndex", &SHeadLayoutInfo::UnitIndex),
    xml::Field("UnitId", &SHeadLayoutInfo::UnitId));

// Append means that records read are added behind those already held, not put in their place.
constexpr auto kHeadLayoutInfoArray = xml::List("HeadLayoutInfo_Array", xml::Unknown::NodeNameColon, kHeadLayoutInfo,
                                                xml::OnRead::Append);
// clang-format on

}  // namespace

// Being nested gives the table access to the class's handlers, which it binds as member pointers
// and calls on the object passed to Read or Write.
struct CSerialize_HeadLayoutInfo::Format {
    using Self = CSerialize_HeadLayoutInfo;
    static constexpr auto kRoot = xml::Root(
        xml::Unknown::NodeNameColon,
        xml::Section(kHeadLayoutInfoArray, &Self::Read_HeadLayoutInfo_Array, &Self::Write_HeadLayoutInfo_Array));
};

CSerialize_HeadLayoutInfo::CSerialize_HeadLayoutInfo() = default;
CSerialize_HeadLayoutInfo::CSerialize_HeadLayoutInfo(const CSerialize_HeadLayoutInfo& other) = default;
CSerialize_HeadLayoutInfo& CSerialize_HeadLayoutInfo::operator=(const CSerialize_HeadLayoutInfo& other) = default;
CSerialize_HeadLayoutInfo::~CSerialize_HeadLayoutInfo() {
    Release();
}

// This is what empties the list; the read handlers only add to it. References handed out by the
// getters end here.
bool CSerialize_HeadLayoutInfo::Release() {
    m_HeadLayoutInfoList.clear();
    return true;
}

std::string CSerialize_HeadLayoutInfo::XmlFileName() {
    return "HeadLayoutInfo.xml";
}

bool CSerialize_HeadLayoutInfo::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_HeadLayoutInfo::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_HeadLayoutInfo::Read_HeadLayoutInfo_Array(xml::Node* node) {
    return kHeadLayoutInfoArray.ReadEach(
        node, QV_HERE, [this](xml::Node* item) { return Read_HeadLayoutInfo(item, m_HeadLayoutInfoList); });
}

bool CSerialize_HeadLayoutInfo::Write_HeadLayoutInfo_Array(xml::Document& doc, xml::Node* parent) {
    return kHeadLayoutInfoArray.WriteEach(
        doc, parent, m_HeadLayoutInfoList,
        [&](xml::Node* element, const SHeadLayoutInfo& info) { return Write_HeadLayoutInfo(doc, element, info); });
}

// Fills the list it is given rather than the member directly. A record that cannot be read is not
// appended.
bool CSerialize_HeadLayoutInfo::Read_HeadLayoutInfo(xml::Node* node, std::vector<SHeadLayoutInfo>& list) {
    SHeadLayoutInfo info{};
    if (!kHeadLayoutInfo.Read(node, info, QV_HERE)) return false;
    list.push_back(info);
    return true;
}

bool CSerialize_HeadLayoutInfo::Write_HeadLayoutInfo(xml::Document& doc, xml::Node* parent,
                                                     const SHeadLayoutInfo& info) {
    return kHeadLayoutInfo.Write(doc, parent, info);
}

// Gives the held list itself, not a copy, so its order is visible to callers that take the first
// match.
const std::vector<SHeadLayoutInfo>& CSerialize_HeadLayoutInfo::HeadLayoutInfoList_Get() {
    return m_HeadLayoutInfoList;
}

// The filter lets every record count, and the largest LineIndex decides, so the order of the
// records has no effect.
int CSerialize_HeadLayoutInfo::LineCount_Get() {
    return CountByLargest(
        m_HeadLayoutInfoList, &SHeadLayoutInfo::LineIndex, [](auto&) { return true; }, QV_HERE);
}

// HeadIndex is numbered within a line, so records of other lines must be filtered out before the
// largest is taken.
int CSerialize_HeadLayoutInfo::HeadCount_Get(int lineIndex) {
    return CountByLargest(
        m_HeadLayoutInfoList, &SHeadLayoutInfo::HeadIndex,
        [&](const SHeadLayoutInfo& info) { return info.LineIndex == lineIndex; }, QV_HERE);
}

// Two heads on different lines can share a HeadIndex, which is why the line has to match as well.
int CSerialize_HeadLayoutInfo::UnitCount_Get(int lineIndex, int headIndex) {
    return CountByLargest(
        m_HeadLayoutInfoList, &SHeadLayoutInfo::UnitIndex,
        [&](const SHeadLayoutInfo& info) { return info.LineIndex == lineIndex && info.HeadIndex == headIndex; },
        QV_HERE);
}

// Has no failure value of its own: an unknown unit throws out of HeadLayoutInfo_Get.
int CSerialize_HeadLayoutInfo::LineIndex_ByUnitId(int unitId) {
    return HeadLayoutInfo_Get(unitId).LineIndex;
}

// The first record with the id wins. For an unknown id it logs and throws an int, not a standard
// exception, and the returned reference is tied to the list.
const SHeadLayoutInfo& CSerialize_HeadLayoutInfo::HeadLayoutInfo_Get(int unitId) {
    if (const SHeadLayoutInfo* info = FindBy(m_HeadLayoutInfoList, &SHeadLayoutInfo::UnitId, unitId)) return *info;
    QV_ERROR("unitId = ", unitId);
    throw 0;
}

const SHeadLayoutInfo& CSerialize_HeadLayoutInfo::HeadLayoutInfo_Get(int lineIndex, int headIndex, int unitIndex) {
    const SHeadLayoutInfo* info = FindIf(m_HeadLayoutInfoList, [&](const SHeadLayoutInfo& record) {
        return record.LineIndex == lineIndex && record.HeadIndex == headIndex && record.UnitIndex == unitIndex;
    });
    if (info != nullptr) return *info;
    QV_ERROR(" lineIndex= ", lineIndex, " headIndex= ", headIndex, " unitIndex= ", unitIndex);
    throw 0;
}

bool CSerialize_HeadLayoutInfo::LineInfo_Get(int lineIndex, SHeadLayoutInfo* infos, int& count) {
    // The matches are gathered first because CopyOut needs the complete list to compare with the
    // caller's count.
    std::vector<SHeadLayoutInfo> line;
    for (const SHeadLayoutInfo& info : m_HeadLayoutInfoList) {
        if (info.LineIndex == lineIndex) line.push_back(info);
    }
    return CopyOut(line, infos, count);
}

bool CSerialize_HeadLayoutInfo::UnitIdList_ByLineIndex(int lineIndex, std::vector<int>& unitIds) {
    // Refused before the clear, so a negative line leaves unitIds as it was. A line of 0 or more
    // without records is different: the list is emptied and the result is true.
    if (lineIndex < 0) return QV_FAILURE();
    unitIds.clear();
    for (const SHeadLayoutInfo& info : m_HeadLayoutInfoList) {
        if (info.LineIndex == lineIndex) unitIds.push_back(info.UnitId);
    }
    return true;
}
