#include "quorvel/maintenance/serialize_purgeink.h"

#include "quorvel/maintenance/colortable.h"

using namespace quorvel;

struct CSerialize_PurgeInk::Format {
    using Self = CSerialize_PurgeInk;
    static constexpr auto kRoot = xml::Root(
        xml::Unknown::NodeName,
        xml::Nested(maintenance::ColorTable("PurgeInfo_Array", "ControlDeviceIndex", &SPurgeInfo::ControlDeviceIndex),
                    &Self::m_PurgeInfo));
};

std::string CSerialize_PurgeInk::XmlFileName() {
    return "PurgeInk.xml";
}

bool CSerialize_PurgeInk::AllowAbsentFile() {
    return true;
}

bool CSerialize_PurgeInk::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_PurgeInk::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_PurgeInk::ColorCodeList_Get(EColorCode* buffer, int& count) const {
    return QV_CHECK(maintenance::ColorCodes_CopyOut(m_PurgeInfo, buffer, count));
}

bool CSerialize_PurgeInk::PurgeInfo_Update(EColorCode color, int index) {
    SPurgeInfo* record = maintenance::FindColor(m_PurgeInfo, color);
    if (record == nullptr) return QV_FAILURE();
    record->ControlDeviceIndex = index;
    return QV_CHECK(Serialize());
}

int CSerialize_PurgeInk::ControlDeviceIndex_Get(EColorCode color) const {
    const SPurgeInfo* record = maintenance::FindColor(m_PurgeInfo, color);
    return record != nullptr ? record->ControlDeviceIndex : -1;
}

EColorCode CSerialize_PurgeInk::ColorCode_Get(int index) const {
    const SPurgeInfo* record = FindBy(m_PurgeInfo, &SPurgeInfo::ControlDeviceIndex, index);
    return record != nullptr ? record->ColorCode : EColorCode::None;
}

std::string CSerialize_PurgeInk::DisplayName_Get(EColorCode color) const {
    const SPurgeInfo* record = maintenance::FindColor(m_PurgeInfo, color);
    if (record == nullptr) {
        QV_FAILURE();
        return {};
    }
    return record->DisplayName;
}
