#include "quorvel/motion/serialize_zaxisparam.h"

#include <algorithm>

#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

struct CSerialize_ZAxisParam::Format {
    using Self = CSerialize_ZAxisParam;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Field("Exist_HeadUpDown", &Self::m_Exist_HeadUpDown),
        xml::Field("MoveZBeforePrint", &Self::m_MoveZBeforePrint),
        xml::Field("OriginPos_pulse", &Self::m_OriginPos_pulse),
        xml::Field("MaximumPos_mm", &Self::m_MaximumPos_mm),
        xml::Field("PrintHeight_mm", &Self::m_PrintHeight_mm),
        xml::Field("PulsePerInch_Z", &Self::m_PulsePerInch_Z),
        xml::Field("MeasureHeight_Position_Offset_X_mm", &Self::m_MeasureHeight_Position_Offset_X_mm),
        xml::Field("MeasureHeight_Position_Offset_Y_mm", &Self::m_MeasureHeight_Position_Offset_Y_mm));
    // clang-format on
};

CSerialize_ZAxisParam::CSerialize_ZAxisParam() = default;
CSerialize_ZAxisParam::CSerialize_ZAxisParam(const CSerialize_ZAxisParam& other) = default;
CSerialize_ZAxisParam& CSerialize_ZAxisParam::operator=(const CSerialize_ZAxisParam& other) = default;

std::string CSerialize_ZAxisParam::XmlFileName() {
    return "ZAxisParam.xml";
}

bool CSerialize_ZAxisParam::AllowAbsentFile() {
    return true;
}

bool CSerialize_ZAxisParam::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_ZAxisParam::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_ZAxisParam::Exist_HeadUpDown_Get() {
    return m_Exist_HeadUpDown;
}

bool CSerialize_ZAxisParam::Exist_HeadUpDown_Set(bool exist) {
    m_Exist_HeadUpDown = exist;
    return QV_CHECK(Serialize());
}

bool CSerialize_ZAxisParam::MoveZBeforePrint_Get() {
    return m_MoveZBeforePrint;
}

bool CSerialize_ZAxisParam::MoveZBeforePrint_Set(bool move) {
    m_MoveZBeforePrint = move;
    return QV_CHECK(Serialize());
}

int CSerialize_ZAxisParam::OriginPos_pulse_Get() {
    return m_OriginPos_pulse;
}

bool CSerialize_ZAxisParam::OriginPos_pulse_Set(int position) {
    m_OriginPos_pulse = position;
    return QV_CHECK(Serialize());
}

float CSerialize_ZAxisParam::MaximumPos_mm_Get() {
    return m_MaximumPos_mm;
}

bool CSerialize_ZAxisParam::MaximumPos_mm_Set(float position) {
    m_MaximumPos_mm = position;
    return QV_CHECK(Serialize());
}

float CSerialize_ZAxisParam::PrintHeight_mm_Get() {
    return m_PrintHeight_mm;
}

bool CSerialize_ZAxisParam::PrintHeight_mm_Set(float height) {
    m_PrintHeight_mm = height;
    return QV_CHECK(Serialize());
}

int CSerialize_ZAxisParam::PulsePerInch_Z_Get() {
    return std::max(m_PulsePerInch_Z, 1);
}

bool CSerialize_ZAxisParam::PulsePerInch_Z_Set(int pulses) {
    m_PulsePerInch_Z = std::max(pulses, 1);
    return QV_CHECK(Serialize());
}

float CSerialize_ZAxisParam::MeasureHeight_Position_Offset_X_mm_Get() {
    return m_MeasureHeight_Position_Offset_X_mm;
}

bool CSerialize_ZAxisParam::MeasureHeight_Position_Offset_X_mm_Set(float offset) {
    m_MeasureHeight_Position_Offset_X_mm = offset;
    return QV_CHECK(Serialize());
}

float CSerialize_ZAxisParam::MeasureHeight_Position_Offset_Y_mm_Get() {
    return m_MeasureHeight_Position_Offset_Y_mm;
}

bool CSerialize_ZAxisParam::MeasureHeight_Position_Offset_Y_mm_Set(float offset) {
    m_MeasureHeight_Position_Offset_Y_mm = offset;
    return QV_CHECK(Serialize());
}
