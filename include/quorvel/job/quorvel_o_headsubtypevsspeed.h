// The head sub-types and their speeds; see CSerialize_HeadSubTypeVsSpeed.
#pragma once

#include "quorvel/export.h"
#include "quorvel/job/serialize_headsubtypevsspeed.h"

extern "C" {

QV_API int QV_SpeedValue_SpeedMin_Get();
QV_API int QV_SpeedValue_SpeedMax_Get();

/// The speed of the mode in the selected sub-type; 0 when there is none.
QV_API int QV_SpeedValue_Selected_Get(EPrintSpeedMode mode);
/// The same for the print speed mode of the basic job settings, as it is at the time of the call.
QV_API int QV_SpeedValue_Selected_Job();
QV_API bool QV_SpeedValue_Selected_Set(EPrintSpeedMode mode, int value);

QV_API int QV_HeadSubType_Count_Get();
QV_API bool QV_HeadSubType_Name_Get(int index, char* buffer, int& length);
QV_API int QV_HeadSubType_SelectedIndex_Get();
QV_API bool QV_HeadSubType_SelectedIndex_Set(int index);
}
