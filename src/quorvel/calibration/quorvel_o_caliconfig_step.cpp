#include <cstdint>
#include <cstdlib>
#include <optional>

#include "quorvel/calibration/quorvel_o_caliconfig_step.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/layout/serialize_colorgroupinfo.h"
#include "quorvel/support/checked.h"
#include "quorvel/support/log.h"
#include "quorvel/support/packed.h"

using namespace quorvel;

namespace {

/// The count, or 0 with "failure" in the caller's name when it does not fit an int.
int Counted(std::int64_t count, const Site& site) {
    const std::optional<int> fitted = Fit<int>(count);
    if (!fitted) Fail(site);
    return fitted.value_or(0);
}

int DrawingColour() {
    return QV_CaliConfig_Step().StepConfig_CommonParam_Get().ColorIndexOfDraw;
}

std::int64_t UnitNozzles() {
    return QV_CartInfo()->CartHeadBaseInfo_Get().UnitNozzleLength;
}

std::int64_t FlagLineAreaHeight() {
    SStepConfig_FlagLine_Pixel line{};
    QV_CaliConfig_Step().StepConfig_FlagLine_Get(1, line);
    return std::llabs(line.NegativeOffset) + std::int64_t{line.PositiveOffset} + 1 +
           (std::int64_t{line.Count} - 1) * (std::int64_t{line.Interval_Ver_pixel} + 1);
}

/// Null, with a record, without the group.
const CColorGroupInfo* PatternLayout() {
    return QV_ColorGroup()->ColorGroupInfo_By_Key(CColorGroupInfo::Key_Pattern_Layout());
}

}  // namespace

bool QV_CaliConfig_Step_Common_Get(SStepConfig_CommonParam& param) {
    param = QV_CaliConfig_Step().StepConfig_CommonParam_Get();
    return true;
}

bool QV_CaliConfig_Step_Common_Set(const SStepConfig_CommonParam& param) {
    return QV_CHECK(QV_CaliConfig_Step().StepConfig_CommonParam_Set(param));
}

bool QV_CaliConfig_Step_Prepare_Get(SStepConfig_Prepare& param) {
    param = QV_CaliConfig_Step().StepConfig_Prepare_Get();
    return true;
}

bool QV_CaliConfig_Step_Prepare_Set(const SStepConfig_Prepare& param) {
    return QV_CHECK(QV_CaliConfig_Step().StepConfig_Prepare_Set(param));
}

bool QV_CaliConfig_Step_Normal_Get(SStepConfig_Normal& param) {
    param = QV_CaliConfig_Step().StepConfig_Normal_Get();
    return true;
}

bool QV_CaliConfig_Step_Normal_Set(const SStepConfig_Normal& param) {
    return QV_CHECK(QV_CaliConfig_Step().StepConfig_Normal_Set(param));
}

bool QV_CaliConfig_Step_CaliPassNum_SupportList_Get(int* buffer, int& count) {
    return QV_CaliConfig_Step().CaliPassNum_SupportList_Get(buffer, count);
}

int QV_CaliConfig_Step_ColorNozzleCount() {
    const CColorGroupInfo* group = PatternLayout();
    if (group == nullptr) return QV_FAILURE();
    return Counted(group->UnitCountOfColor(DrawingColour()) * UnitNozzles(), QV_HERE);
}

int QV_CaliConfig_Step_HeadNozzleCount() {
    const CColorGroupInfo* group = PatternLayout();
    if (group == nullptr) return QV_FAILURE();
    const int colour = DrawingColour();
    std::int64_t units = 0;
    for (const SColorGroupUnitInfo& unit : group->UnitInfoList_Get()) {
        if (FieldOf(unit, &SColorGroupUnitInfo::ColorIndex) == colour &&
            FieldOf(unit, &SColorGroupUnitInfo::HeadIndex) == 0)
            ++units;
    }
    return Counted(units * UnitNozzles(), QV_HERE);
}

int QV_CaliConfig_Step_SingleFlagLineAreaHeight() {
    return Counted(FlagLineAreaHeight(), QV_HERE);
}

int QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max() {
    return Counted(std::int64_t{QV_CaliConfig_Step_HeadNozzleCount()} - FlagLineAreaHeight(), QV_HERE);
}

int QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max_Head() {
    return QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max();
}

int QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max_Color() {
    return Counted(std::int64_t{QV_CaliConfig_Step_ColorNozzleCount()} - FlagLineAreaHeight(), QV_HERE);
}

int QV_CaliConfig_Step_BaseStepHeadNozzleCount_Current() {
    // The largest base step is an int, as BaseStepHeadNozzleCount_Max gives it, so that the product fits 64 bits.
    const Site site = QV_HERE;
    const std::optional<int> largest =
        Fit<int>(std::int64_t{QV_CaliConfig_Step_HeadNozzleCount()} - FlagLineAreaHeight());
    if (!largest) return Fail(site);
    return Counted(std::int64_t{*largest} * QV_CaliConfig_Step().StepConfig_CommonParam_Get().BasicStep_percent / 100,
                   site);
}
