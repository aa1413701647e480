#include "quorvel/maintenance/serialize_spitmodeinfo.h"

#include "quorvel/maintenance/colortable.h"

using namespace quorvel;

struct CSerialize_SpitModeInfo::Format {
    using Self = CSerialize_SpitModeInfo;
    static constexpr auto kRoot = xml::Root(
        xml::Unknown::NodeName,
        xml::Nested(maintenance::ColorTable("SpitModeInfo_Array", "SpitModeIndex", &SSpitModeInfo::SpitModeIndex),
                    &Self::m_SpitModeInfo));
};

std::string CSerialize_SpitModeInfo::XmlFileName() {
    return "SpitModeInfo.xml";
}

bool CSerialize_SpitModeInfo::AllowAbsentFile() {
    return true;
}

bool CSerialize_SpitModeInfo::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_SpitModeInfo::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_SpitModeInfo::ColorCodeList_Get(EColorCode* buffer, int& count) const {
    return QV_CHECK(maintenance::ColorCodes_CopyOut(m_SpitModeInfo, buffer, count));
}

bool CSerialize_SpitModeInfo::SpitModeInfo_Update(EColorCode color, int index) {
    SSpitModeInfo* record = maintenance::FindColor(m_SpitModeInfo, color);
    if (record == nullptr) return QV_FAILURE();
    record->SpitModeIndex = index;
    return QV_CHECK(Serialize());
}

int CSerialize_SpitModeInfo::SpitModeIndex_Get(EColorCode color) const {
    const SSpitModeInfo* record = maintenance::FindColor(m_SpitModeInfo, color);
    const int index = record != nullptr ? record->SpitModeIndex : -1;
    if (index < 0) QV_FAILURE();
    return index;
}

EColorCode CSerialize_SpitModeInfo::ColorCode_Get(int index) const {
    const SSpitModeInfo* record = FindBy(m_SpitModeInfo, &SSpitModeInfo::SpitModeIndex, index);
    const EColorCode color = record != nullptr ? record->ColorCode : EColorCode::None;
    if (color == EColorCode::None) QV_FAILURE();
    return color;
}

std::string CSerialize_SpitModeInfo::DisplayName_Get(EColorCode color) const {
    const SSpitModeInfo* record = maintenance::FindColor(m_SpitModeInfo, color);
    if (record == nullptr) {
        QV_FAILURE();
        return {};
    }
    return record->DisplayName;
}
