/*
 * Stores how many motor pulses a paper step takes: one calibrated base step, and a list of steps
 * calibrated singly by nozzle count. StepParam_Get prefers a listed step and otherwise scales the
 * base step in proportion. The listed steps depend on the base, so setting a new base empties the
 * list. The setters and the reset save the file afterwards, while the pulse ratios are computed
 * from the base step on each call.
 */
#include "quorvel/calibration/serialize_caliinfo_step.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/support/checked.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto StepAttributes(std::string_view name) {
    // The base step and the list items share this layout and differ only in the element name
    // passed in.
    return xml::Attributes(name, xml::Unknown::AttributeName,
        xml::Field("HeadNozzle", &SSingleStepParam::HeadNozzle),
        xml::Field("Pulse", &SSingleStepParam::Pulse),
        xml::Field("CorrectDetailNozzle", &SSingleStepParam::CorrectDetailNozzle));
}
// clang-format on

/// The length of a base step in nozzle pitches.
double LengthOf(const SSingleStepParam& step) {
    // CorrectDetailNozzle counts tenths of a nozzle: HeadNozzle 100 with a correction of 5 gives
    // 100.5.
    return step.CorrectDetailNozzle / 10.0 + step.HeadNozzle;
}

}  // namespace

struct CSerialize_CaliInfo_Step::Format {
    using Self = CSerialize_CaliInfo_Step;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Nested(StepAttributes("BaseStep"), &Self::m_BaseStep),
        xml::Nested(xml::List("StepArray", xml::Unknown::NodeNameColon, StepAttributes("SubItem")),
                    &Self::m_StepList));
    // clang-format on
};

CSerialize_CaliInfo_Step::CSerialize_CaliInfo_Step() = default;

CSerialize_CaliInfo_Step::CSerialize_CaliInfo_Step(const CSerialize_CaliInfo_Step& other) = default;

CSerialize_CaliInfo_Step& CSerialize_CaliInfo_Step::operator=(const CSerialize_CaliInfo_Step& other) = default;

CSerialize_CaliInfo_Step::~CSerialize_CaliInfo_Step() = default;

std::string CSerialize_CaliInfo_Step::XmlFileName() {
    return "CaliInfo_Step.xml";
}

bool CSerialize_CaliInfo_Step::AllowAbsentFile() {
    return true;
}

bool CSerialize_CaliInfo_Step::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_CaliInfo_Step::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

// Only memory is changed; the caller has to save, as BaseStepParam_Set does.
bool CSerialize_CaliInfo_Step::Adjust_StepParam_ByBaseStepParam() {
    m_StepList.clear();
    return true;
}

const SSingleStepParam& CSerialize_CaliInfo_Step::BaseStepParam_Get() {
    return m_BaseStep;
}

bool CSerialize_CaliInfo_Step::BaseStepParam_Set(const SSingleStepParam& param) {
    // The test comes before any change, so a refused base step leaves both the old base and the
    // list in place.
    if (!(param.Pulse > 0)) return QV_FAILURE();
    m_BaseStep = param;
    Adjust_StepParam_ByBaseStepParam();
    return QV_CHECK(Serialize());
}

bool CSerialize_CaliInfo_Step::StepParam_Get(int headNozzle, SSingleStepParam& out) {
    // A step set for exactly this nozzle count wins over the scaled base.
    if (const SSingleStepParam* step = FindBy(m_StepList, &SSingleStepParam::HeadNozzle, headNozzle)) {
        out = *step;
        return true;
    }
    const double length = LengthOf(m_BaseStep);
    if (!(length > 0.0)) return QV_FAILURE();
    // With a base of 100 nozzles, no correction and 2000 pulses, one nozzle takes 20 pulses, so 50
    // nozzles give 1000. A result that does not fit an int becomes 0 and fails the check below;
    // out has been overwritten by then.
    const std::optional<int> pulse = Fit<int>(headNozzle * (m_BaseStep.Pulse / length));
    out = {headNozzle, pulse.value_or(0), 0};
    return QV_CHECK(out.Pulse > 0);
}

bool CSerialize_CaliInfo_Step::StepParam_Set(const SSingleStepParam& param) {
    // HeadNozzle is the key under which the step is merged into the list and later found.
    Merge(m_StepList, &SSingleStepParam::HeadNozzle, param);
    return QV_CHECK(Serialize());
}

bool CSerialize_CaliInfo_Step::StepParam_Reset(int headNozzle) {
    if (const SSingleStepParam* step = FindBy(m_StepList, &SSingleStepParam::HeadNozzle, headNozzle)) {
        // FindBy returns a pointer into the vector, so its distance from data() is the index to
        // erase. A count that is not listed skips this, but the file is still saved.
        m_StepList.erase(m_StepList.begin() + (step - m_StepList.data()));
    }
    return QV_CHECK(Serialize());
}

double CSerialize_CaliInfo_Step::PulsePerHeadNozzle() {
    const double length = LengthOf(m_BaseStep);
    // Guards the division below. The 0.0 returned here means failure, though a base step of zero
    // pulses would give it as well.
    if (length == 0.0) {
        QV_FAILURE();
        return 0.0;
    }
    return m_BaseStep.Pulse / length;
}

double CSerialize_CaliInfo_Step::PulsePerInch() {
    const double length = LengthOf(m_BaseStep);
    if (length == 0.0) {
        QV_FAILURE();
        return 0.0;
    }
    const SCartHeadBaseInfo& head = QV_CartInfo()->CartHeadBaseInfo_Get();
    // Pulses per nozzle times nozzles per inch: 20 pulses with two units of 600 give 20 * 1200 =
    // 24000.
    return m_BaseStep.Pulse / length * static_cast<double>(std::int64_t{head.UnitCount} * head.UnitYResolution);
}
