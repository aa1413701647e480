#include "quorvel/job/serialize_bnconfig.h"

#include <utility>

#include "ombrix/language.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// The company name has the form of its own class. A failure is Read_SubNode's or Write_SubNode's to log.
bool Read_OEMCompanyName(xml::Node* node, CStringResourceNode& name) {
    return name.Deserialize(node);
}

bool Write_OEMCompanyName(xml::Document& doc, xml::Node* parent, const CStringResourceNode& name) {
    return name.Serialize(doc, parent, "OEMCompanyName");
}

}  // namespace

struct CSerialize_BNConfig::Format {
    using Self = CSerialize_BNConfig;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section("OEMCompanyName", &Self::m_OEMCompanyName, &Read_OEMCompanyName, &Write_OEMCompanyName),
        xml::Field("HotFolderPath", &Self::m_HotFolderPath),
        xml::Field("HeadPrintMode", &Self::m_HeadPrintMode),
        xml::Field("TemperatureConvertMode", &Self::m_TemperatureConvertMode),
        xml::Field("LineGeneratorCount_Of_DataMap", &Self::m_LineGeneratorCount_Of_DataMap),
        xml::Field("xGotoOrigion_WhenEndPrint", &Self::m_XGotoOrigion_WhenEndPrint),
        xml::Field("UsePrintDataCache", &Self::m_UsePrintDataCache),
        xml::Field("Show_InkMultiple_Of_AllInk", &Self::m_Show_InkMultiple_Of_AllInk),
        xml::Field("IsOnePass", &Self::m_IsOnePass),
        xml::Field("ShowUI_StepCorrection", &Self::m_ShowUI_StepCorrection),
        xml::Field("ShowUI_BidirCorrection", &Self::m_ShowUI_BidirCorrection),
        xml::Field("ShowLogoImage", &Self::m_ShowLogoImage),
        xml::Field("StepJobLastWhite", &Self::m_StepJobLastWhite),
        xml::Field("MediaTypeOnImportantSetting", &Self::m_MediaTypeOnImportantSetting),
        xml::Field("EnableNegativeDirBand", &Self::m_EnableNegativeDirBand),
        xml::Field("ShowSpecialAxis", &Self::m_ShowSpecialAxis),
        xml::Field("DeleteFileAfterPrint", &Self::m_DeleteFileAfterPrint));
    // clang-format on
};

CSerialize_BNConfig::CSerialize_BNConfig() = default;
CSerialize_BNConfig::CSerialize_BNConfig(const CSerialize_BNConfig& other) = default;
CSerialize_BNConfig& CSerialize_BNConfig::operator=(const CSerialize_BNConfig& other) = default;
CSerialize_BNConfig::~CSerialize_BNConfig() = default;

std::string CSerialize_BNConfig::XmlFileName() {
    return "BNConfig.xml";
}

bool CSerialize_BNConfig::AllowAbsentFile() {
    return true;
}

bool CSerialize_BNConfig::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_BNConfig::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_BNConfig::OemCompanyName_Get(wchar_t* buffer, int& length) {
    const std::string name = m_OEMCompanyName.String_Get(OX_NoneImportProperty()->LanguageType_Get());
    return QV_CHECK(CopyOutWide(name, buffer, length));
}

bool CSerialize_BNConfig::HotFolderPath_Get(std::string& path) const {
    path = m_HotFolderPath;
    return true;
}

bool CSerialize_BNConfig::HotFolderPath_Set(std::string path) {
    m_HotFolderPath = std::move(path);
    return QV_CHECK(Serialize());
}

EHeadPrintMode CSerialize_BNConfig::HeadPrintMode_Get() const {
    return m_HeadPrintMode;
}

ETemperatureConvertMode CSerialize_BNConfig::TemperatureConvertMode_Get() const {
    return m_TemperatureConvertMode;
}

int CSerialize_BNConfig::LineGeneratorCount_Of_DataMap_Get() {
    return m_LineGeneratorCount_Of_DataMap;
}

bool CSerialize_BNConfig::LineGeneratorCount_Of_DataMap_Set(int count) {
    m_LineGeneratorCount_Of_DataMap = count;
    return QV_CHECK(Serialize());
}

bool CSerialize_BNConfig::XGotoOrigion_WhenEndPrint_Get() {
    return m_XGotoOrigion_WhenEndPrint;
}

bool CSerialize_BNConfig::XGotoOrigion_WhenEndPrint_Set(bool value) {
    m_XGotoOrigion_WhenEndPrint = value;
    return QV_CHECK(Serialize());
}

bool CSerialize_BNConfig::UsePrintDataCache_Get() {
    return m_UsePrintDataCache;
}

bool CSerialize_BNConfig::UsePrintDataCache_Set(bool value) {
    m_UsePrintDataCache = value;
    return QV_CHECK(Serialize());
}

bool CSerialize_BNConfig::Show_InkMultiple_Of_AllInk_Get() {
    return m_Show_InkMultiple_Of_AllInk;
}

bool CSerialize_BNConfig::IsOnePass_Get() {
    return m_IsOnePass;
}

bool CSerialize_BNConfig::ShowUI_StepCorrection_Get() const {
    return m_ShowUI_StepCorrection;
}

bool CSerialize_BNConfig::ShowUI_StepCorrection_Set(bool value) {
    m_ShowUI_StepCorrection = value;
    return QV_CHECK(Serialize());
}

bool CSerialize_BNConfig::ShowUI_BidirCorrection_Get() const {
    return m_ShowUI_BidirCorrection;
}

bool CSerialize_BNConfig::ShowUI_BidirCorrection_Set(bool value) {
    m_ShowUI_BidirCorrection = value;
    return QV_CHECK(Serialize());
}

bool CSerialize_BNConfig::ShowLogoImage_Get() {
    return m_ShowLogoImage;
}

bool CSerialize_BNConfig::StepJobLastWhite_Get() {
    return m_StepJobLastWhite;
}

bool CSerialize_BNConfig::StepJobLastWhite_Set(bool value) {
    m_StepJobLastWhite = value;
    return QV_CHECK(Serialize());
}

bool CSerialize_BNConfig::MediaTypeOnImportantSetting_Get() {
    return m_MediaTypeOnImportantSetting;
}

bool CSerialize_BNConfig::MediaTypeOnImportantSetting_Set(bool value) {
    m_MediaTypeOnImportantSetting = value;
    return QV_CHECK(Serialize());
}

bool CSerialize_BNConfig::EnableNegativeDirBand_Get() {
    return m_EnableNegativeDirBand;
}

bool CSerialize_BNConfig::EnableNegativeDirBand_Set(bool value) {
    m_EnableNegativeDirBand = value;
    return QV_CHECK(Serialize());
}

bool CSerialize_BNConfig::ShowSpecialAxis_Get() {
    return m_ShowSpecialAxis;
}

bool CSerialize_BNConfig::ShowSpecialAxis_Set(bool value) {
    m_ShowSpecialAxis = value;
    return QV_CHECK(Serialize());
}

bool CSerialize_BNConfig::DeleteFileAfterPrint_Get() {
    return m_DeleteFileAfterPrint;
}

bool CSerialize_BNConfig::DeleteFileAfterPrint_Set(bool value) {
    m_DeleteFileAfterPrint = value;
    return QV_CHECK(Serialize());
}
