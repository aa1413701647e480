#include "quorvel/maintenance/serialize_spitmodeinfo.h"

#include "quorvel/maintenance/colortable.h"

using namespace quorvel;

struct CSerialize_SpitModeInfo::Format {
    using Self = CSerialize_SpitModeInfo;
    static constexpr auto kRecord = maintenance::ColorRecord("SpitModeIndex", &SSpitModeInfo::SpitModeIndex);
    static constexpr auto kArray = xml::List("SpitModeInfo_Array", xml::Unknown::NodeNameColon, kRecord);
    static constexpr auto kArrayRead = xml::List("SpitModeInfo_Array", xml::Unknown::NodeNameColon,
                                                 maintenance::ReadItem("SubItem", &Self::Read_SpitModeInfo));
};

CSerialize_SpitModeInfo::CSerialize_SpitModeInfo() = default;

CSerialize_SpitModeInfo::CSerialize_SpitModeInfo(const CSerialize_SpitModeInfo& other) = default;

CSerialize_SpitModeInfo& CSerialize_SpitModeInfo::operator=(const CSerialize_SpitModeInfo& other) = default;

CSerialize_SpitModeInfo::~CSerialize_SpitModeInfo() = default;

std::string CSerialize_SpitModeInfo::XmlFileName() {
    return "SpitModeInfo.xml";
}

bool CSerialize_SpitModeInfo::AllowAbsentFile() {
    return true;
}

bool CSerialize_SpitModeInfo::Read_SubNode(xml::Node* node) {
    if (xml::Name(node) != Format::kArray.name) return xml::Skip(node, xml::Unknown::NodeName, QV_HERE);
    return Read_SpitModeInfo_Array(node) || QV_FAILURE();
}

bool CSerialize_SpitModeInfo::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kArray.Write(doc, root, m_SpitModeInfo) || QV_FAILURE();
}

bool CSerialize_SpitModeInfo::Read_SpitModeInfo_Array(xml::Node* node) {
    return Format::kArrayRead.Load(node, m_SpitModeInfo, QV_HERE, this);
}

bool CSerialize_SpitModeInfo::Read_SpitModeInfo(xml::Node* node, SSpitModeInfo& record) {
    return Format::kRecord.Load(node, record, QV_HERE, this);
}

bool CSerialize_SpitModeInfo::ColorCodeList_Get(EColorCode* buffer, int& count) {
    return QV_CHECK(maintenance::ColorCodes_CopyOut(m_SpitModeInfo, buffer, count));
}

bool CSerialize_SpitModeInfo::SpitModeInfo_Update(EColorCode color, int index) {
    SSpitModeInfo* record = maintenance::FindColor(m_SpitModeInfo, color);
    if (record == nullptr) return QV_FAILURE();
    record->SpitModeIndex = index;
    return QV_CHECK(Serialize());
}

int CSerialize_SpitModeInfo::SpitModeIndex_Get(EColorCode color) {
    const SSpitModeInfo* record = maintenance::FindColor(m_SpitModeInfo, color);
    const int index = record != nullptr ? record->SpitModeIndex : -1;
    if (index < 0) QV_FAILURE();
    return index;
}

EColorCode CSerialize_SpitModeInfo::ColorCode_Get(int index) {
    const SSpitModeInfo* record = FindBy(m_SpitModeInfo, &SSpitModeInfo::SpitModeIndex, index);
    const EColorCode color = record != nullptr ? record->ColorCode : EColorCode::None;
    if (color == EColorCode::None) QV_FAILURE();
    return color;
}

std::string CSerialize_SpitModeInfo::DisplayName_Get(EColorCode color) {
    const SSpitModeInfo* record = maintenance::FindColor(m_SpitModeInfo, color);
    if (record == nullptr) {
        QV_FAILURE();
        return {};
    }
    return record->DisplayName;
}
