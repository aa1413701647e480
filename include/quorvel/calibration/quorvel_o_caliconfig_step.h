// The step calibration pattern and the nozzle counts it may use; see CSerialize_CaliConfig_Step.
#pragma once

#include "quorvel/calibration/serialize_caliconfig_step.h"
#include "quorvel/export.h"

// The nozzle counts read the drawing colour of these settings, the cart's head data and the "Pattern_Layout" colour
// group. A count that does not fit an int is 0, with "failure".

/// The nozzles of one head (head 0) of the drawing colour, less the height of the flag-line area.
QV_API int QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max_Head();
/// The nozzles of all units of the drawing colour, less the height of the flag-line area.
QV_API int QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max_Color();
/// The nozzles of head 0 in the drawing colour of the "Pattern_Layout" group: 0 with "failure" without that group.
QV_API int QV_CaliConfig_Step_HeadNozzleCount();
/// The height of the flag-line area in nozzles: |NegativeOffset| + PositiveOffset + 1 + (Count - 1) * (interval + 1).
QV_API int QV_CaliConfig_Step_SingleFlagLineAreaHeight();

extern "C" {

QV_API bool QV_CaliConfig_Step_Common_Get(SStepConfig_CommonParam& param);
QV_API bool QV_CaliConfig_Step_Common_Set(const SStepConfig_CommonParam& param);
QV_API bool QV_CaliConfig_Step_Prepare_Get(SStepConfig_Prepare& param);
QV_API bool QV_CaliConfig_Step_Prepare_Set(const SStepConfig_Prepare& param);
QV_API bool QV_CaliConfig_Step_Normal_Get(SStepConfig_Normal& param);
QV_API bool QV_CaliConfig_Step_Normal_Set(const SStepConfig_Normal& param);
QV_API bool QV_CaliConfig_Step_CaliPassNum_SupportList_Get(int* buffer, int& count);

/// The nozzles of all units of the drawing colour in the "Pattern_Layout" group: 0 with "failure" without that group
/// or colour.
QV_API int QV_CaliConfig_Step_ColorNozzleCount();
/// As QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max_Head.
QV_API int QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max();
/// The largest base step times BasicStep_percent / 100, truncated toward zero.
QV_API int QV_CaliConfig_Step_BaseStepHeadNozzleCount_Current();
}
