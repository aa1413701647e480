/*
 * Holds the settings of the step calibration and maps them to and from XML. One constexpr table of
 * element names and member pointers serves both Read_SubNode and Write_SubNode, so the two
 * directions cannot drift apart. The getters of the three parameter sections return references to
 * the live members, and their setters replace a whole section in memory and then save. The pass
 * numbers and the flag line are handed out differently: the first by a copy-out helper, the second
 * converted to pixels with the head's geometry.
 */
#include "quorvel/calibration/serialize_caliconfig_step.h"

#include <cstdint>

#include "quorvel/calibration/calibration_common.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kCommonParam = xml::Children("StepConfig_CommonParam", xml::Unknown::ElementNameCamel,
    xml::Field("BasicStep_percent", &SStepConfig_CommonParam::BasicStep_percent),
    xml::Field("ColorIndexOfDraw", &SStepConfig_CommonParam::ColorIndexOfDraw),
    xml::Field("FontSizeOfScale_mm", &SStepConfig_CommonParam::FontSizeOfScale_mm),
    xml::Field("ShowDetailCalibration", &SStepConfig_CommonParam::ShowDetailCalibration));

// The quoted names are the file format. A struct member can be renamed freely, but with a changed
// string the element in existing files no longer matches.
constexpr auto kPrepare = xml::Children("StepConfig_Prepare", xml::Unknown::ElementNameCamel,
    xml::Field("StepPulse", &SStepConfig_Prepare::StepPulse),
    xml::Field("LineWidth_mm", &SStepConfig_Prepare::LineWidth_mm),
    xml::Field("LineHeight_mm", &SStepConfig_Prepare::LineHeight_mm),
    xml::Field("FontSizeOfTitle_mm", &SStepConfig_Prepare::FontSizeOfTitle_mm));

constexpr auto kNormal = xml::Children("StepConfig_Normal", xml::Unknown::ElementNameCamel,
    xml::Field("HeadNozzleOfStep", &SStepConfig_Normal::HeadNozzleOfStep));
// clang-format on

}  // namespace

// As a nested type it has a member's access rights, so it can take pointers to members that the
// anonymous namespace above might not reach. The pass numbers sit in one field as a
// comma-separated list, unlike the nested sections.
struct CSerialize_CaliConfig_Step::Format {
    using Self = CSerialize_CaliConfig_Step;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Nested(kCommonParam, &Self::m_CommonParam),
        xml::Nested(kPrepare, &Self::m_Prepare),
        xml::Nested(kNormal, &Self::m_Normal),
        xml::Nested(calibration::kFlagLine, &Self::m_FlagLine),
        xml::Field("CaliPassNum_Array", &Self::m_CaliPassNum, xml::CommaList()));
    // clang-format on
};

CSerialize_CaliConfig_Step::CSerialize_CaliConfig_Step() = default;

CSerialize_CaliConfig_Step::CSerialize_CaliConfig_Step(const CSerialize_CaliConfig_Step& other) = default;

CSerialize_CaliConfig_Step& CSerialize_CaliConfig_Step::operator=(const CSerialize_CaliConfig_Step& other) = default;

CSerialize_CaliConfig_Step::~CSerialize_CaliConfig_Step() = default;

std::string CSerialize_CaliConfig_Step::XmlFileName() {
    return "CaliConfig_Step.xml";
}

bool CSerialize_CaliConfig_Step::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_CaliConfig_Step::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

const SStepConfig_CommonParam& CSerialize_CaliConfig_Step::StepConfig_CommonParam_Get() {
    return m_CommonParam;
}

bool CSerialize_CaliConfig_Step::StepConfig_CommonParam_Set(const SStepConfig_CommonParam& param) {
    // Memory changes before the save, and nothing here puts the old section back: after a false
    // result the getter still returns the new values.
    m_CommonParam = param;
    return QV_CHECK(Serialize());
}

const SStepConfig_Prepare& CSerialize_CaliConfig_Step::StepConfig_Prepare_Get() {
    return m_Prepare;
}

bool CSerialize_CaliConfig_Step::StepConfig_Prepare_Set(const SStepConfig_Prepare& param) {
    m_Prepare = param;
    return QV_CHECK(Serialize());
}

const SStepConfig_Normal& CSerialize_CaliConfig_Step::StepConfig_Normal_Get() {
    return m_Normal;
}

bool CSerialize_CaliConfig_Step::StepConfig_Normal_Set(const SStepConfig_Normal& param) {
    m_Normal = param;
    return QV_CHECK(Serialize());
}

bool CSerialize_CaliConfig_Step::CaliPassNum_SupportList_Get(int* buffer, int& count) {
    return SupportList_CopyOut(m_CaliPassNum, buffer, count);
}

bool CSerialize_CaliConfig_Step::StepConfig_FlagLine_Get(int xResolution, SStepConfig_FlagLine_Pixel& out) {
    const SCartHeadBaseInfo& head = QV_CartInfo()->CartHeadBaseInfo_Get();
    // UnitCount is widened before the multiplication, so the product is formed in 64 bits. Two
    // units of 600 give 1200.0.
    const auto headResolution = static_cast<double>(std::int64_t{head.UnitCount} * head.UnitYResolution);
    out = calibration::FlagLine_Pixel(m_FlagLine, xResolution, headResolution);
    return true;
}
