// The step calibration results; see CSerialize_CaliInfo_Step.
#pragma once

#include "quorvel/calibration/serialize_caliinfo_step.h"
#include "quorvel/export.h"

extern "C" {

QV_API bool QV_CaliInfo_Step_BaseStepParam_Get(SSingleStepParam& param);
QV_API bool QV_CaliInfo_Step_BaseStepParam_Set(const SSingleStepParam& param);
QV_API bool QV_CaliInfo_Step_StepParam_Get(int headNozzle, SSingleStepParam& param);
// Takes no head nozzle count, unlike the getter and the reset, so the entry to be set can only be
// determined from the contents of param itself.
QV_API bool QV_CaliInfo_Step_StepParam_Set(const SSingleStepParam& param);
QV_API bool QV_CaliInfo_Step_StepParam_Reset(int headNozzle);
QV_API double QV_CaliInfo_Step_PulsePerHeadNozzle();
QV_API double QV_CaliInfo_Step_PulsePerInch();
}
