#include "quorvel/job/serialize_basicconfig.h"

#include <utility>

#include "quorvel/support/localtime.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kBasicCommonParam = xml::Children("BasicCommonParam", xml::Unknown::ElementName,
    xml::Field("JumpWhite_X", &SBasicCommonParam::JumpWhite_X),
    xml::Field("JumpWhite_Y", &SBasicCommonParam::JumpWhite_Y));

constexpr auto kOriginParam_Y = xml::Children("OriginParam_Y", xml::Unknown::ElementNameCamel,
    xml::Field("Exist", &SOriginParam_Y::Exist),
    xml::Field("PositionBeforePrint", &SOriginParam_Y::PositionBeforePrint),
    xml::Field("YOrigin_mm", &SOriginParam_Y::YOrigin_mm),
    xml::Field("YOffset_mm", &SOriginParam_Y::YOffset_mm),
    xml::Field("PositionAfterPrint", &SOriginParam_Y::PositionAfterPrint),
    xml::Field("JobSpace_mm", &SOriginParam_Y::JobSpace_mm));
// clang-format on

}  // namespace

struct CSerialize_BasicConfig::Format {
    using Self = CSerialize_BasicConfig;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kBasicCommonParam, &Self::Read_BasicCommonParam, &Self::Write_BasicCommonParam),
        xml::Section(kOriginParam_Y, &Self::Read_OriginParam_Y, &Self::Write_OriginParam_Y),
        xml::Field("PreviousTime_IsoString", &Self::m_PreviousTime_IsoString, xml::Trimmed()),
        xml::Field("PrintSpeedMode", &Self::m_PrintSpeedMode),
        xml::Field("XOrigin_mm", &Self::m_XOrigin_mm),
        xml::Field("XOffset_mm", &Self::m_XOffset_mm),
        xml::Field("EScanMode_X", &Self::m_XScanMode),
        xml::Field("SimulatePrint_Step", &Self::m_SimulatePrint_Step),
        xml::Field("AddJobHeight_Head_mm", &Self::m_AddJobHeight_Head_mm),
        xml::Field("AddJobHeight_Tail_mm", &Self::m_AddJobHeight_Tail_mm),
        xml::Field("EnableUV", &Self::m_EnableUV),
        xml::Field("UseRipFileSetting", &Self::m_UseRipFileSetting));
    // clang-format on
};

CSerialize_BasicConfig::CSerialize_BasicConfig() : m_PreviousTime_IsoString(LocalTime_IsoString().value_or("")) {}

CSerialize_BasicConfig::CSerialize_BasicConfig(const CSerialize_BasicConfig& other) = default;
CSerialize_BasicConfig& CSerialize_BasicConfig::operator=(const CSerialize_BasicConfig& other) = default;
CSerialize_BasicConfig::~CSerialize_BasicConfig() = default;

std::string CSerialize_BasicConfig::XmlFileName() {
    return "GlobalBasicConfig.xml";
}

bool CSerialize_BasicConfig::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_BasicConfig::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_BasicConfig::Read_BasicCommonParam(xml::Node* node) {
    return kBasicCommonParam.Read(node, m_BasicCommonParam, QV_HERE);
}

bool CSerialize_BasicConfig::Write_BasicCommonParam(xml::Document& doc, xml::Node* parent) {
    return kBasicCommonParam.Write(doc, parent, m_BasicCommonParam);
}

bool CSerialize_BasicConfig::Read_OriginParam_Y(xml::Node* node) {
    return kOriginParam_Y.Read(node, m_OriginParam_Y, QV_HERE);
}

bool CSerialize_BasicConfig::Write_OriginParam_Y(xml::Document& doc, xml::Node* parent) {
    return kOriginParam_Y.Write(doc, parent, m_OriginParam_Y);
}

const SBasicCommonParam& CSerialize_BasicConfig::BasicCommonParam_Get() {
    return m_BasicCommonParam;
}

bool CSerialize_BasicConfig::BasicCommonParam_Set(const SBasicCommonParam& param) {
    m_BasicCommonParam = param;
    return QV_CHECK(Serialize());
}

const SOriginParam_Y& CSerialize_BasicConfig::OriginParam_Y_Get() const {
    return m_OriginParam_Y;
}

bool CSerialize_BasicConfig::OriginParam_Y_Set(const SOriginParam_Y& param) {
    m_OriginParam_Y = param;
    return QV_CHECK(Serialize());
}

std::string CSerialize_BasicConfig::PreviousTime_IsoString_Get() {
    return m_PreviousTime_IsoString;
}

bool CSerialize_BasicConfig::PreviousTime_IsoString_Set(std::string text) {
    m_PreviousTime_IsoString = std::move(text);
    return QV_CHECK(Serialize());
}

EPrintSpeedMode CSerialize_BasicConfig::PrintSpeedMode_Get() {
    return m_PrintSpeedMode;
}

bool CSerialize_BasicConfig::PrintSpeedMode_Set(EPrintSpeedMode mode) {
    m_PrintSpeedMode = mode;
    return QV_CHECK(Serialize());
}

float CSerialize_BasicConfig::XOrigin_mm_Get() const {
    return m_XOrigin_mm;
}

bool CSerialize_BasicConfig::XOrigin_mm_Set(float value) {
    m_XOrigin_mm = value;
    return QV_CHECK(Serialize());
}

float CSerialize_BasicConfig::XOffset_mm_Get() const {
    return m_XOffset_mm;
}

bool CSerialize_BasicConfig::XOffset_mm_Set(float value) {
    m_XOffset_mm = value;
    return QV_CHECK(Serialize());
}

EScanMode_X CSerialize_BasicConfig::XScanMode_Get() {
    return m_XScanMode;
}

bool CSerialize_BasicConfig::XScanMode_Set(EScanMode_X mode) {
    m_XScanMode = mode;
    return QV_CHECK(Serialize());
}

int CSerialize_BasicConfig::SimulatePrint_Step_Get() {
    return m_SimulatePrint_Step;
}

bool CSerialize_BasicConfig::SimulatePrint_Step_Set(int step) {
    m_SimulatePrint_Step = step;
    return QV_CHECK(Serialize());
}

float CSerialize_BasicConfig::AddJobHeight_Head_mm_Get() {
    return m_AddJobHeight_Head_mm;
}

bool CSerialize_BasicConfig::AddJobHeight_Head_mm_Set(float value) {
    m_AddJobHeight_Head_mm = value;
    return QV_CHECK(Serialize());
}

float CSerialize_BasicConfig::AddJobHeight_Tail_mm_Get() {
    return m_AddJobHeight_Tail_mm;
}

bool CSerialize_BasicConfig::AddJobHeight_Tail_mm_Set(float value) {
    m_AddJobHeight_Tail_mm = value;
    return QV_CHECK(Serialize());
}

bool CSerialize_BasicConfig::EnableUV_Get() const {
    return m_EnableUV;
}

bool CSerialize_BasicConfig::EnableUV_Set(bool enable) {
    m_EnableUV = enable;
    return QV_CHECK(Serialize());
}

bool CSerialize_BasicConfig::UseRipFileSetting_Get() const {
    return m_UseRipFileSetting;
}

bool CSerialize_BasicConfig::UseRipFileSetting_Set(bool use) {
    m_UseRipFileSetting = use;
    return QV_CHECK(Serialize());
}
