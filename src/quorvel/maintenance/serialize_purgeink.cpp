/*
 * Maps ink colors to device indices and back, using a list of records kept in PurgeInk.xml.
 * Loading runs from Read_SubNode through the array reader to Read_PurgeInfo for a single item,
 * while writing runs one record table over the list. The getters search that list, and
 * PurgeInfo_Update changes a record and saves.
 */
#include "quorvel/maintenance/serialize_purgeink.h"

#include "quorvel/maintenance/colortable.h"

using namespace quorvel;

struct CSerialize_PurgeInk::Format {
    using Self = CSerialize_PurgeInk;
    static constexpr auto kRecord = maintenance::ColorRecord("ControlDeviceIndex", &SPurgeInfo::ControlDeviceIndex);
    static constexpr auto kArray = xml::List("PurgeInfo_Array", xml::Unknown::NodeNameColon, kRecord);
    // The list form for loading: its items go through the member Read_PurgeInfo, which then runs
    // kRecord, while kArray applies kRecord directly.
    static constexpr auto kArrayRead = xml::List("PurgeInfo_Array", xml::Unknown::NodeNameColon,
                                                 maintenance::ReadItem("SubItem", &Self::Read_PurgeInfo));
};

CSerialize_PurgeInk::CSerialize_PurgeInk() = default;

CSerialize_PurgeInk::CSerialize_PurgeInk(const CSerialize_PurgeInk& other) = default;

CSerialize_PurgeInk& CSerialize_PurgeInk::operator=(const CSerialize_PurgeInk& other) = default;

CSerialize_PurgeInk::~CSerialize_PurgeInk() = default;

std::string CSerialize_PurgeInk::XmlFileName() {
    return "PurgeInk.xml";
}

bool CSerialize_PurgeInk::AllowAbsentFile() {
    return true;
}

bool CSerialize_PurgeInk::Read_SubNode(xml::Node* node) {
    // For an element other than the array, the result of Skip becomes the result of this call.
    if (xml::Name(node) != Format::kArray.name) return xml::Skip(node, xml::Unknown::NodeName, QV_HERE);
    return Read_PurgeInfo_Array(node) || QV_FAILURE();
}

bool CSerialize_PurgeInk::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kArray.Write(doc, root, m_PurgeInfo) || QV_FAILURE();
}

bool CSerialize_PurgeInk::Read_PurgeInfo_Array(xml::Node* node) {
    return Format::kArrayRead.Load(node, m_PurgeInfo, QV_HERE, this);
}

bool CSerialize_PurgeInk::Read_PurgeInfo(xml::Node* node, SPurgeInfo& record) {
    return Format::kRecord.Load(node, record, QV_HERE, this);
}

bool CSerialize_PurgeInk::ColorCodeList_Get(EColorCode* buffer, int& count) {
    return QV_CHECK(maintenance::ColorCodes_CopyOut(m_PurgeInfo, buffer, count));
}

bool CSerialize_PurgeInk::PurgeInfo_Update(EColorCode color, int index) {
    SPurgeInfo* record = maintenance::FindColor(m_PurgeInfo, color);
    // An unknown color fails without a save, and no record is added for it.
    if (record == nullptr) return QV_FAILURE();
    record->ControlDeviceIndex = index;
    return QV_CHECK(Serialize());
}

int CSerialize_PurgeInk::ControlDeviceIndex_Get(EColorCode color) {
    const SPurgeInfo* record = maintenance::FindColor(m_PurgeInfo, color);
    // -1 means that the color has no record.
    return record != nullptr ? record->ControlDeviceIndex : -1;
}

EColorCode CSerialize_PurgeInk::ColorCode_Get(int index) {
    // Matches the index stored in a record, not the record's position in the list.
    const SPurgeInfo* record = FindBy(m_PurgeInfo, &SPurgeInfo::ControlDeviceIndex, index);
    return record != nullptr ? record->ColorCode : EColorCode::None;
}

std::string CSerialize_PurgeInk::DisplayName_Get(EColorCode color) {
    const SPurgeInfo* record = maintenance::FindColor(m_PurgeInfo, color);
    if (record == nullptr) {
        // Called for its effect, with its value dropped, since this method returns text; the
        // caller gets an empty name.
        QV_FAILURE();
        return {};
    }
    return record->DisplayName;
}
