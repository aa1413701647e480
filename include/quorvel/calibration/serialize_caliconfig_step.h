#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

#pragma pack(push, 1)
/// What every step calibration pattern is drawn with.
struct SStepConfig_CommonParam {
    int BasicStep_percent;  ///< The share of the largest base step that the current base step takes.
    int ColorIndexOfDraw;   ///< A colour of the "Pattern_Layout" colour group, whose units the nozzle counts take.
    float FontSizeOfScale_mm;
    bool ShowDetailCalibration;
};
#pragma pack(pop)
static_assert(sizeof(SStepConfig_CommonParam) == 13);

/// The preparation pattern.
struct SStepConfig_Prepare {
    int StepPulse;
    float LineWidth_mm;
    float LineHeight_mm;
    float FontSizeOfTitle_mm;
};
static_assert(sizeof(SStepConfig_Prepare) == 16);

struct SStepConfig_Normal {
    int HeadNozzleOfStep;  ///< The feed of the normal pattern, in head nozzles.
};
static_assert(sizeof(SStepConfig_Normal) == 4);

/// The flag lines of a pattern. The offsets and the count are whole lines.
struct SStepConfig_FlagLine {
    int NegativeOffset;
    int PositiveOffset;
    float Width_mm;
    int Count;
    float Interval_Hor_mm;
    float Interval_Ver_mm;
};
static_assert(sizeof(SStepConfig_FlagLine) == 24);

/// The flag lines at given resolutions. A length is never less than one pixel.
struct SStepConfig_FlagLine_Pixel {
    int NegativeOffset;
    int PositiveOffset;
    int Width_pixel;
    int Count;
    int Interval_Hor_pixel;
    int Interval_Ver_pixel;
};
static_assert(sizeof(SStepConfig_FlagLine_Pixel) == 24);

/// "CaliConfig_Step.xml", which must exist: the settings of the step (media feed) calibration pattern.
class QV_API CSerialize_CaliConfig_Step : public CSerialize_Base {
public:
    CSerialize_CaliConfig_Step();
    CSerialize_CaliConfig_Step(const CSerialize_CaliConfig_Step& other);
    CSerialize_CaliConfig_Step& operator=(const CSerialize_CaliConfig_Step& other);
    ~CSerialize_CaliConfig_Step() override;

    const SStepConfig_CommonParam& StepConfig_CommonParam_Get();
    bool StepConfig_CommonParam_Set(const SStepConfig_CommonParam& param);
    const SStepConfig_Prepare& StepConfig_Prepare_Get();
    bool StepConfig_Prepare_Set(const SStepConfig_Prepare& param);
    const SStepConfig_Normal& StepConfig_Normal_Get();
    bool StepConfig_Normal_Set(const SStepConfig_Normal& param);

    /// The flag lines with the horizontal lengths at `xResolution` and the vertical interval at the head's Y
    /// resolution (units per head times a unit's resolution). Always true.
    bool StepConfig_FlagLine_Get(int xResolution, SStepConfig_FlagLine_Pixel& out);

    /// The pass numbers that a calibration may use; only the file changes them. An empty list sets the count to 0 and
    /// succeeds; a buffer too small fails without a record.
    bool CaliPassNum_SupportList_Get(int* buffer, int& count);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    SStepConfig_CommonParam m_CommonParam{100, 0, 0, false};
    SStepConfig_Prepare m_Prepare{};
    SStepConfig_Normal m_Normal{};
    SStepConfig_FlagLine m_FlagLine{};
    std::vector<int> m_CaliPassNum{2, 3, 4, 6, 8, 9, 12};
};

QV_API CSerialize_CaliConfig_Step& QV_CaliConfig_Step();
