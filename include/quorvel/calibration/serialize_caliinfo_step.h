#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

/// A feed of the media: HeadNozzle + CorrectDetailNozzle / 10 nozzle pitches take Pulse feed-motor pulses.
struct SSingleStepParam {
    int HeadNozzle;
    int Pulse;
    int CorrectDetailNozzle;  ///< Tenths of a nozzle pitch.
};
static_assert(sizeof(SSingleStepParam) == 12);

/// "CaliInfo_Step.xml", which may be missing: the result of the step calibration. A base step gives the pulses of any
/// feed; feeds calibrated one by one are kept beside it, one per HeadNozzle (of two in a file, the first counts).
class QV_API CSerialize_CaliInfo_Step : public CSerialize_Base {
public:
    CSerialize_CaliInfo_Step();
    CSerialize_CaliInfo_Step(const CSerialize_CaliInfo_Step& other);
    CSerialize_CaliInfo_Step& operator=(const CSerialize_CaliInfo_Step& other);
    ~CSerialize_CaliInfo_Step() override;

    /// Default {1, 18, 0}.
    const SSingleStepParam& BaseStepParam_Get();
    /// A Pulse that is not above 0 is refused with "failure". Empties the calibrated feeds, also when the save fails.
    bool BaseStepParam_Set(const SSingleStepParam& param);

    /// The calibrated feed, else the base step's pulses for `headNozzle` whole pitches, truncated. Fails with
    /// "failure" for a base step of no length (`out` unchanged) and for a result that is not above 0 or does not fit
    /// (`out` filled all the same).
    bool StepParam_Get(int headNozzle, SSingleStepParam& out);
    /// Replaces the feed of the same HeadNozzle in its place, or appends it; nothing is checked.
    bool StepParam_Set(const SSingleStepParam& param);
    /// Removes the feed, if there is one, and saves in any case.
    bool StepParam_Reset(int headNozzle);

    /// The base step's pulses per nozzle pitch; 0 with "failure" for a base step of no length.
    double PulsePerHeadNozzle();
    /// The same times the head's Y resolution (units per head times a unit's resolution).
    double PulsePerInch();

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    /// Empties the calibrated feeds, which a new base step makes void.
    bool Adjust_StepParam_ByBaseStepParam();

    SSingleStepParam m_BaseStep{1, 18, 0};
    std::vector<SSingleStepParam> m_StepList;
};

QV_API CSerialize_CaliInfo_Step& QV_CaliInfo_Step();
