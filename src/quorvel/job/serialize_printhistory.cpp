#include "quorvel/job/serialize_printhistory.h"

#include <cmath>
#include <ctime>
#include <optional>
#include <utility>

#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/localtime.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kRecord = xml::Attributes("SubItem", xml::Unknown::AttributeName,
    xml::Field("PrintTime_Year", &SPrintHistoryRecord::PrintTime_Year),
    xml::Field("PrintTime_Month", &SPrintHistoryRecord::PrintTime_Month),
    xml::Field("PrintTime_Day", &SPrintHistoryRecord::PrintTime_Day),
    xml::Field("PrintTime_Hour", &SPrintHistoryRecord::PrintTime_Hour),
    xml::Field("PrintTime_Minute", &SPrintHistoryRecord::PrintTime_Minute),
    xml::Field("PrintTime_Second", &SPrintHistoryRecord::PrintTime_Second),
    xml::Field("JobFullPath", &SPrintHistoryRecord::JobFullPath),
    xml::Field("PassNum", &SPrintHistoryRecord::PassNum),
    xml::Field("Cancelled", &SPrintHistoryRecord::Cancelled),
    xml::Field("PrintArea", &SPrintHistoryRecord::PrintArea),
    xml::Field("PrintedLength_m", &SPrintHistoryRecord::PrintedLength_m));
constexpr auto kRecords = xml::List("PrintHistoryRecord_Array", xml::Unknown::Silent, kRecord);
// clang-format on

}  // namespace

struct CSerialize_PrintHistory::Format {
    using Self = CSerialize_PrintHistory;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Field("MaxCount_of_PrintHistoryRecord", &Self::m_MaxCount_of_PrintHistoryRecord),
        xml::Section(kRecords, &Self::Read_PrintHistoryRecord_Array, &Self::Write_PrintHistoryRecord_Array));
    // clang-format on
};

std::string CSerialize_PrintHistory::XmlFileName() {
    return "PrintHistory.xml";
}

bool CSerialize_PrintHistory::AllowAbsentFile() {
    return true;
}

bool CSerialize_PrintHistory::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_PrintHistory::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_PrintHistory::Read_PrintHistoryRecord_Array(xml::Node* node) {
    m_Records.clear();
    // A malformed record is left out, and the others are read all the same, so that a rewrite loses no more.
    bool whole = true;
    kRecords.ReadEach(node, QV_HERE, [&](xml::Node* item) {
        whole = Read_PrintHistoryRecord(item) && whole;
        return true;
    });
    return QV_CHECK(whole);
}

bool CSerialize_PrintHistory::Read_PrintHistoryRecord(xml::Node* node) {
    SPrintHistoryRecord record;
    if (!kRecord.Read(node, record, QV_HERE)) return false;
    m_Records.push_back(std::move(record));
    return true;
}

bool CSerialize_PrintHistory::Write_PrintHistoryRecord_Array(xml::Document& doc, xml::Node* parent) const {
    return kRecords.WriteEach(doc, parent, m_Records, [&](xml::Node* element, const SPrintHistoryRecord& record) {
        return Write_PrintHistoryRecord(doc, element, record);
    });
}

bool CSerialize_PrintHistory::Write_PrintHistoryRecord(xml::Document& doc, xml::Node* parent,
                                                       const SPrintHistoryRecord& record) const {
    return kRecord.Write(doc, parent, record);
}

bool CSerialize_PrintHistory::PrintHistoryRecord_Add(std::string jobFullPath, int passNum, bool cancelled,
                                                     float printArea, float printedLength_m) {
    if (!std::isfinite(printArea) || !std::isfinite(printedLength_m)) return QV_FAILURE();
    const std::optional<std::tm> now = LocalTime();
    if (!now) return QV_FAILURE();
    if (!m_Records.empty() && CountOf(m_Records) >= m_MaxCount_of_PrintHistoryRecord)
        m_Records.erase(m_Records.begin());
    m_Records.push_back({now->tm_year + 1900, now->tm_mon + 1, now->tm_mday, now->tm_hour, now->tm_min, now->tm_sec,
                         std::move(jobFullPath), passNum, printArea, printedLength_m, cancelled});
    return QV_CHECK(Serialize());
}

int CSerialize_PrintHistory::RecordCount_Get() const {
    return CountOf(m_Records);
}

const SPrintHistoryRecord* CSerialize_PrintHistory::Record_Get(int index) const {
    if (HasIndex(m_Records, index)) return &m_Records[index];
    QV_FAILURE();
    return nullptr;
}

bool CSerialize_PrintHistory::Property_JobFullPath_Get(int index, wchar_t* buffer, int& length) {
    const SPrintHistoryRecord* record = Record_Get(index);
    return record != nullptr && QV_CHECK(CopyOutWide(record->JobFullPath, buffer, length));
}
